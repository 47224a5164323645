#include "TextBoxLevel.h"

#include "core/Model.h"
#include "platform/InputDevices.h"
#include "support/TextFile.h"
#include "world/EntityList.h"
#include "world/SceneLoader.h"

namespace {

const std::string kLevelFile = "SaveFile/TextBoxTest.xml";

Model& Engine() { return *Model::Instance(); }

} // namespace

std::string Fields(const std::string& group, const std::string& fields) {
    return "<" + group + ">" + fields + "</" + group + ">";
}

std::string TextList(const std::string& name, const std::vector<std::string>& items) {
    std::string xml = "<" + name + " size=\"" + std::to_string(items.size()) + "\">";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string item = "Item" + std::to_string(i);
        xml += "<" + item + ">" + items[i] + "</" + item + ">";
    }
    return xml + "</" + name + ">";
}

std::string Gridbox(int number, const std::string& components) {
    return "<Gridbox Number=\"" + std::to_string(number) + "\">" + components + "</Gridbox>";
}

std::string Identifier(const std::string& id) {
    return "<Identifier>" + Fields("strings", "<ID>" + id + "</ID>") + "</Identifier>";
}

std::string PlayerObject(int number) {
    return Gridbox(number, Identifier("Player") + "<Player/><Controller>" +
                               Fields("vecstrings", TextList("Interact_Key", {"E"}) +
                                                        TextList("LeftClick_Key", {"LMOUSE"})) +
                               "</Controller>");
}

std::string TextBoxObject(int number, const std::string& sprite, const std::string& notesFields) {
    return Gridbox(number, Identifier("Text_Window_S") + "<Mesh>" +
                               Fields("strings", "<Texture>" + sprite + "</Texture>") +
                               Fields("ints", "<Draw_Layer>20</Draw_Layer>") + "</Mesh><Notes>" + notesFields +
                               "</Notes>");
}

TextBoxLevel::TextBoxLevel(const std::string& gridboxes, int width, int height)
    : render(width, height), graphics(render.host) {
    Model& engine = Engine();
    engine.SetPaused(false);
    engine.GetWindow().OnFocus(true);
    engine.GetWindow().Resize(width, height);
    engine.GetInput().SetEdgeGate(true);
    InputDevices::Instance().Keys().ReleaseAll();
    WriteTextFile(kLevelFile, "<Root>" + gridboxes + "</Root>");
    auto state = std::make_unique<SceneLoader>(kLevelFile);
    scene_ = state.get();
    engine.GetGameStateManager().PushState(std::move(state));
    engine.GetGameStateManager().ApplyRequest();
    scene_->GetMainSpace().Load(kLevelFile, kLevelFile);
}

TextBoxLevel::~TextBoxLevel() {
    Engine().GetGameStateManager().ClearAll();
    Engine().SetPaused(false);
    InputDevices::Instance().Keys().ReleaseAll();
}

EntityList& TextBoxLevel::List() { return scene_->GetMainSpace().GetEntityList(); }

Entity& TextBoxLevel::Object(const std::string& id) {
    Entity* entity = List().FindEntity(id);
    if (entity == nullptr) {
        ADD_FAILURE() << "no object " << id;
        throw std::runtime_error("no object " + id);
    }
    return *entity;
}

void TextBoxLevel::Frame(int frames) {
    Model& engine = Engine();
    for (int i = 0; i < frames; ++i) {
        engine.GetInput().Update(engine.GetWindow(), engine.IsPaused() ? 0.0f : kStep);
        graphics.SetCurrentView(0);
        if (engine.IsPaused()) {
            List().Update(0.0f);
        } else {
            List().UpdateEntities(kStep);
        }
        engine.GetWindow().AdvanceFrame();
    }
}

void TextBoxLevel::Tap(int key) {
    InputDevices::Instance().Keys().SetDown(key, true);
    Frame();
    InputDevices::Instance().Keys().SetDown(key, false);
    Frame();
}

void TextBoxLevel::Draw() {
    glViewport(0, 0, static_cast<int>(render.host.windowSize.x), static_cast<int>(render.host.windowSize.y));
    scene_->Draw(Engine().GetGameStateManager());
}

void TextBoxLevel::FinishLoads() {
    while (graphics.TextureInFlight() != nullptr) {
        graphics.BeginFrame();
    }
}
