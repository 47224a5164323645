/*
 * Runs the main menu and its four sub-menus, each in a space of its own. Init loads the files and
 * hides the menu space; Update then sets that space's visibility from the texture state before the
 * base class updates. HandleEvents reacts to Escape or the pad's start button, and leaves the
 * scene only in editor mode.
 */
#include "world/MenuScene.h"

#include "core/KeyEventDispatcher.h"
#include "core/Model.h"
#include "render/Graphics.h"
#include "world/GameScene.h"

MenuScene::MenuScene()
    : menu_(&Named(GetMainSpace(), "MENU")), help_(&Named(AddSpace(), "HELP")),
      settings_(&Named(AddSpace(), "SETTINGS")), credits_(&Named(AddSpace(), "CREDITS")),
      quit_(&Named(AddSpace(), "QUIT")) {}

MenuScene::~MenuScene() { Model::Instance()->GetPhysics().Clear(); }

void MenuScene::Init() {
    // If the main file fails to load, the sub-menus are not loaded either.
    if (!LoadSceneFile(*menu_, kMenuFile, "")) {
        return;
    }
    LoadSpace(*help_, "SaveFile/HowToPlay.xml");
    LoadSpace(*settings_, "SaveFile/Settings.xml");
    LoadSpace(*credits_, "SaveFile/CreditsMenu.xml");
    LoadSpace(*quit_, "SaveFile/ConfirmMenu.xml");
    menu_->active = false;
    menu_->visible = false;
}

void MenuScene::Update(GameStateManager& manager) {
    Graphics* graphics = Graphics::Current();
    // Evaluated anew each frame, so a texture that starts decoding later hides the menu again
    // until it is done. Without graphics the menu shows straight away.
    const bool decoded = graphics == nullptr || graphics->TextureInFlight() == nullptr;
    menu_->active = decoded;
    menu_->visible = decoded;
    SceneLoader::Update(manager);
}

void MenuScene::HandleEvents(GameStateManager& manager) {
    Model& model = *Model::Instance();
    Input& input = model.GetInput();
    if (!input.IsEdgeGateOpen() || IsLeaving()) {
        return;
    }
    const bool escape = input.IsKeyReleased(GameScene::kEscapeKey);
    const bool start = input.IsGamePadConnected() && input.IsPadButtonReleased(GameScene::kStartButton);
    if (!escape && !start) {
        return;
    }
    if (IsPausedGameplay()) {
        return;
    }
    // Happens outside editor mode too; there, showing the cursor is all the key does.
    input.SetCursorVisible(true);
    if (!model.GetDebugSettings().editorMode) {
        return;
    }
    SetClearSavedData(true);
    if (Graphics* graphics = Graphics::Current()) {
        graphics->Unbind();
    }
    GlobalState& global = model.GetGlobalState();
    // The door and level-change request live in the global state and outlast this scene, so they
    // are reset before it is popped.
    global.doorId = -1;
    global.levelChangeRequested = false;
    // After the pop only the dispatcher singleton is used, no member of this scene.
    manager.PopState();
    KeyEventDispatcher::Instance()->Clear();
}
