/*
 * Edits the level path and turns buttons and keys into work for others. Saving goes straight to
 * the editor, while loading is posted in the global state and carried out by
 * LevelEditor::LoadRequestedLevel. Play-test and exit wait in request_ until LevelEditor::Update
 * collects them with TakeRequest.
 */
#include "editor/GameSettings.h"

#include <imgui.h>

#include <cstring>

#include "core/BrowseForFile.h"
#include "core/Model.h"
#include "editor/Editor.h"

namespace {

constexpr int kSKey = 'S';
constexpr int kF5Key = 0x74;
const char* const kLayerNames[] = {"Background", "Entities", "Foreground"};

} // namespace

// Without an editor, or with a current layer outside the background to foreground range, the
// window starts on the entities layer.
GameSettings::GameSettings(Editor* editor)
    : GuiWindow(editor, "Game_Settings"), layer_(editor != nullptr ? editor->currentLayer : Editor::kEntitiesLayer) {
    if (layer_ < Editor::kBackgroundLayer || layer_ > Editor::kForegroundLayer) {
        layer_ = Editor::kEntitiesLayer;
    }
    SetLevelPath(Model::Instance()->GetGlobalState().nextSceneFile);
}

// Reading clears the request, so one click or key release starts one action instead of repeating
// every frame.
int GameSettings::TakeRequest() {
    const int request = request_;
    request_ = kNoRequest;
    return request;
}

// The whole buffer is zeroed before the copy, so a terminator always follows the text and nothing
// of a longer earlier path remains. A path of 300 characters is cut to 259.
void GameSettings::SetLevelPath(const std::string& path) {
    levelPath_.fill('\0');
    std::memcpy(levelPath_.data(), path.data(), std::min(path.size(), kPathSize - 1));
}

// Posts the load without performing it. A door id of -1 drops a door left from an earlier level
// change.
void GameSettings::RequestLoad(const std::string& path) const {
    GlobalState& global = Model::Instance()->GetGlobalState();
    global.nextSceneFile = path;
    global.levelChangeRequested = true;
    global.doorId = -1;
}

void GameSettings::UpdateEditor(Editor* editor) {
    if (editor->IsCtrlShortcutReleased(kSKey)) {
        editor->SaveLevel(GetLevelPath());
    }
    if (editor->IsShortcutReleased(kF5Key)) {
        request_ = kTestGame;
    }
}

void GameSettings::DrawEditor(Editor* editor) {
    ImGui::TextUnformatted("Current Directory");
    ImGui::InputText("Current Directory", levelPath_.data(), levelPath_.size());
    if (ImGui::Button("Save To Directory")) {
        editor->SaveLevel(GetLevelPath());
    }
    ImGui::SameLine();
    if (ImGui::Button("Load From Directory")) {
        RequestLoad(GetLevelPath());
    }
    if (ImGui::Button("...")) {
        // A cancelled dialog keeps the path; a file outside the game folder empties it.
        std::string chosen = GetLevelPath();
        // BrowseForFile rewrites chosen in place, so the path is stored even when the result is
        // false; a load follows just for a file inside the game folder.
        const bool inside = BrowseForFile(chosen, "SaveFile");
        SetLevelPath(chosen);
        if (inside) {
            RequestLoad(chosen);
        }
    }
    ImGui::SameLine();
    if (ImGui::Button("Load Unsaved Backup")) {
        editor->LoadLevel(Editor::kPlayTestFile);
    }
    ImGui::Combo("Current Layer", &layer_, kLayerNames, 3);
    // Sent on every draw as a request; layer_ is this window's own copy of the choice.
    editor->requestedLayer = layer_;
    if (!DrawActions()) {
        return;
    }
    ImGui::Separator();
    ImGui::TextWrapped("%s", "Most of the below options will only take effect upon restart.");
    Model::Instance()->GetConfig().DrawEditor();
}

bool GameSettings::DrawActions() {
    if (ImGui::Button("Test Game")) {
        // LevelEditor::Resume puts this path back into the window after the play-test.
        Model::Instance()->GetGlobalState().editorLevelPath = GetLevelPath();
        request_ = kTestGame;
        return false;
    }
    ImGui::SameLine();
    if (ImGui::Button("Exit Game")) {
        request_ = kExitEditor;
        return false;
    }
    return true;
}
