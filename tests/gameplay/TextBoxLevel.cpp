/*
 * Builds a playable level out of XML strings in the working directory and steps it by hand. The
 * constructor puts the files in place and sets up the engine's shared state before it loads the
 * scene, and the destructor clears what would outlive the level. Tap and RevealPage advance time
 * through Frame, while Draw stands apart, so a test chooses when a picture is made.
 */
#include "TextBoxLevel.h"

#include <filesystem>

#include "ControllerXml.h"
#include "GameplayFiles.h"
#include "TestPaths.h"
#include "core/Model.h"
#include "gameplay/NotesC.h"
#include "platform/KeyboardState.h"
#include "support/TextFile.h"
#include "world/EntityList.h"
#include "world/SceneLoader.h"

namespace {

Model& Engine() { return *Model::Instance(); }

} // namespace

std::string Fields(const std::string& group, const std::string& fields) {
    return "<" + group + ">" + fields + "</" + group + ">";
}

std::string PlayerObject(int number) {
    return gameplay_xml::Gridbox(number,
                                 gameplay_xml::Identified("Player") + "<Player/>" +
                                     ControllerXml(Names("Interact_Key", {"E"}) + Names("LeftClick_Key", {"LMOUSE"})));
}

std::string TextBoxObject(int number, const std::string& sprite, const std::string& notesFields) {
    return gameplay_xml::Gridbox(number, gameplay_xml::Identified("Text_Window_S") + "<Mesh>" +
                                             Fields("strings", "<Texture>" + sprite + "</Texture>") +
                                             Fields("ints", "<Draw_Layer>20</Draw_Layer>") + "</Mesh><Notes>" +
                                             notesFields + "</Notes>");
}

TextBoxLevel::TextBoxLevel(const std::string& gridboxes, const Files& files, const std::vector<std::string>& gameFiles)
    : render(kWidth, kHeight), graphics(render.host), scene(kLevelFile) {
    for (const auto& [path, text] : files) {
        WriteTextFile(path, text);
    }
    for (const std::string& path : gameFiles) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // copy_file throws when the target exists, so a path may not be listed twice, nor also
        // appear in files.
        std::filesystem::copy_file(SourceDir() + "/game/" + path, path);
    }
    // The pause flag belongs to the process-wide Model, so a level does not rely on how an earlier
    // test left it.
    Engine().SetPaused(false);
    Engine().GetWindow().Resize(kWidth, kHeight);
    graphics.SetCurrentView(0);
    graphics.SetCamera(&camera);
    List().SetCamera(&camera);
    List().SetLevelName(kLevelFile);
    scene.Load("<Root>" + gridboxes + "</Root>");
}

TextBoxLevel::~TextBoxLevel() {
    // This runs before the members are destroyed, so the states are cleared while the scene,
    // camera and graphics still exist.
    Engine().GetGameStateManager().ClearAll();
    Engine().SetPaused(false);
}

void TextBoxLevel::Frame(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Polling comes before the step so that the entities see this frame's keys.
        input.Frame();
        graphics.SetCurrentView(0);
        if (Engine().IsPaused()) {
            List().Update(0.0f);
        } else {
            List().UpdateEntities(kStep);
        }
        Engine().GetWindow().AdvanceFrame();
    }
}

void TextBoxLevel::Tap(int key) {
    ScriptedInput::Keys().SetDown(key, true);
    Frame();
    ScriptedInput::Keys().SetDown(key, false);
    Frame();
}

// Returns 0 for a page already complete. A result equal to limit does not tell whether the page
// finished, so callers check IsComplete as well.
int TextBoxLevel::RevealPage(const NotesC& box, int limit) {
    int frames = 0;
    while (!box.GetReveal().IsComplete() && frames < limit) {
        Frame();
        ++frames;
    }
    return frames;
}

void TextBoxLevel::Draw() {
    glViewport(0, 0, static_cast<int>(render.host.windowSize.x), static_cast<int>(render.host.windowSize.y));
    scene.Scene().Draw(Engine().GetGameStateManager());
}

void TextBoxLevel::FinishLoads() {
    // The wait relies on BeginFrame to carry the loads on, and ends once no texture is in flight.
    while (graphics.TextureInFlight() != nullptr) {
        graphics.BeginFrame();
    }
}
