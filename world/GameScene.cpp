/*
 * Runs a level in five spaces: the game, the HUD, the pause menu, the help page and the quit
 * confirmation. The constructor creates and names them, Init loads their files, and afterwards
 * HandleEvents and Update open and close the pause menu by flipping the spaces' flags. A scene
 * that is not an overlay also builds the shared physics level, after its entities are loaded, and
 * clears it on destruction.
 */
#include "world/GameScene.h"

#include <optional>

#include "core/KeyEventDispatcher.h"
#include "core/Model.h"
#include "render/Graphics.h"
#include "render/View.h"

GameScene::GameScene(const std::string& levelPath, bool overlay)
    : SceneLoader(levelPath, overlay), game_(&Named(GetMainSpace(), "GAME")), hud_(&Named(AddSpace(), "HUD")),
      pause_(&Named(AddSpace(), "PAUSE")), help_(&Named(AddSpace(), "HELP")), quit_(&Named(AddSpace(), "QUIT")) {
    Model::Instance()->GetGlobalState().ClearLevelValues(levelPath);
}

GameScene::~GameScene() {
    // An overlay builds no physics level in Init, so it must leave the shared one alone.
    if (!IsOverlay()) {
        Model::Instance()->GetPhysics().Clear();
    }
}

void GameScene::Init() {
    EnterViews();
    LoadSpace(*hud_, "SaveFile/HUD.xml");
    LoadSpace(*pause_, "SaveFile/PauseMenu.xml");
    LoadSpace(*help_, "SaveFile/HowToPlay.xml");
    LoadSpace(*quit_, "SaveFile/ConfirmMenu.xml");
    // There may be no current Graphics; the HUD's opacity is then left alone.
    if (Graphics* graphics = Graphics::Current()) {
        graphics->GetView(static_cast<unsigned>(hud_->GetId()))->opacity = 1.0f;
    }
    // This has to follow the loading of the menu's file. TogglePause only flips flags, so the menu
    // must start out opposite to the running game.
    pause_->active = false;
    pause_->visible = false;
    const bool loaded = LoadSceneFile(*game_, GetSceneName(), GetSceneName());
    if (!IsOverlay()) {
        // The collision matrix comes from the game space's entity list, so this must come after
        // LoadSceneFile. It also runs when that load failed.
        Model::Instance()->GetPhysics().BuildLevel(game_->GetEntityList().GetCollisionMatrix());
    }
    if (!loaded && Model::Instance()->GetDebugSettings().editorMode) {
        SetClearSavedData(true);
        KeyEventDispatcher::Instance()->Clear();
    }
    SceneLoader::Init();
}

void GameScene::HandleEvents(GameStateManager& manager) {
    Model& model = *Model::Instance();
    Input& input = model.GetInput();
    // Escape counts on release while the edge gate is open, whereas Start counts for as long as it
    // is held.
    const bool escape = input.IsEdgeGateOpen() && input.IsKeyReleased(kEscapeKey);
    const bool start = input.GetGamePad().buttons[kStartButton] != 0;
    // Without a request, or when the scene is already leaving, the base class handles the events;
    // the paths below do not call it.
    if ((!escape && !start) || IsLeaving()) {
        SceneLoader::HandleEvents(manager);
        return;
    }
    if (IsPausedGameplay()) {
        return;
    }
    input.SetCursorVisible(true);
    // In editor mode both inputs leave the level instead of pausing it.
    if (model.GetDebugSettings().editorMode) {
        SetClearSavedData(true);
        if (Graphics* graphics = Graphics::Current()) {
            graphics->Unbind();
        }
        manager.PopState();
        KeyEventDispatcher::Instance()->Clear();
        return;
    }
    // Over the pause menu, how to play and the confirm menu take Escape back themselves.
    if (IsSubMenuOpen()) {
        return;
    }
    // A key toggles once per release; the held Start button repeats at the toggle interval.
    TogglePause(!escape);
}

bool GameScene::IsSubMenuOpen() const {
    return (help_->active && help_->visible) || (quit_->active && quit_->visible);
}

void GameScene::TogglePause(bool repeating) {
    // The first request toggles at once; repeats wait out the interval since the last toggle.
    static std::optional<std::uint64_t> lastToggle;
    const std::uint64_t now = ClockTicks();
    // A key passes repeating as false and skips the wait, yet still restarts the interval. A
    // difference of 5000000 ticks gives 0.5, which is compared with kToggleInterval. Because
    // lastToggle is static, the wait carries over from one scene object to the next.
    if (repeating && lastToggle && static_cast<double>(now - *lastToggle) / 10000000.0 <= kToggleInterval) {
        return;
    }
    // The game and the HUD only lose or regain their active flag; visible changes for the menu
    // alone.
    pause_->active = !pause_->active;
    game_->active = !game_->active;
    hud_->active = !hud_->active;
    pause_->visible = !pause_->visible;
    lastToggle = now;
}

void GameScene::Update(GameStateManager& manager) {
    Input& input = Model::Instance()->GetInput();
    // The pause key does nothing while a sub menu is open, because toggling would flip the spaces
    // underneath it.
    if (input.IsEdgeGateOpen() && input.IsKeyReleased(kPauseKey) && !IsSubMenuOpen()) {
        TogglePause(false);
    }
    if (Graphics* graphics = Graphics::Current()) {
        // Set after the key check, so a toggle made just above takes effect in the same update.
        graphics->textsEnabled = !pause_->visible;
    }
    SceneLoader::Update(manager);
}

std::unique_ptr<GameState> GameScene::CreateRebuild() const {
    // The new scene gets the same level and overlay flag; its constructor clears the level values
    // again, and Init still has to be called on it.
    return std::make_unique<GameScene>(GetSceneName(), IsOverlay());
}
