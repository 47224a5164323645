/*
 * Runs the editor as a game state and moves between it, the play-test and the main menu. Update
 * draws the menu bar, updates the editor, then acts on the window's request, a posted level load
 * and the menu shortcut, in that order. Leaving for another scene pushes the graphics views, and
 * Resume pops them and restores the camera and level path. The level path travels through the
 * Model's GlobalState.
 */
#include "editor/LevelEditor.h"

#include "core/Model.h"
#include "editor/Editor.h"
#include "editor/GameSettings.h"
#include "platform/Clock.h"
#include "render/Graphics.h"
#include "world/GameScene.h"
#include "world/LoadingScene.h"
#include "world/MenuScene.h"

namespace {

constexpr int kMKey = 'M';

Logger& Log() { return Model::Instance()->GetLogger(); }

void ClearSceneRequest(GlobalState& global) {
    global.levelChangeRequested = false;
    global.doorId = -1;
}

} // namespace

// Constructor and destructor are defined here because unique_ptr needs the complete Editor type,
// which the header only declares.
LevelEditor::LevelEditor() = default;

LevelEditor::~LevelEditor() = default;

void LevelEditor::Init() {
    const std::uint64_t start = TickMilliseconds();
    // The old editor is destroyed before the new one is built; assignment alone would have both
    // alive for a while.
    editor_.reset();
    editor_ = std::make_unique<Editor>();
    editor_->ScanPrefabs();
    editor_->LoadConfig();
    editor_->LoadStartLevel();
    Log().Log(true, 3, "Loading Editor elapsed: ", TickMilliseconds() - start);
}

void LevelEditor::Update(GameStateManager& manager) {
    if (!editor_) {
        return;
    }
    editor_->DrawMenuBar(manager);
    editor_->Update();
    GameSettings* settings = editor_->GetGameSettings();
    // A missing settings window counts as no request.
    const int request = settings != nullptr ? settings->TakeRequest() : GameSettings::kNoRequest;
    if (request == GameSettings::kTestGame) {
        StartPlayTest(manager);
    } else if (request == GameSettings::kExitEditor) {
        editor_->ExitEditor(manager);
    }
    // Runs after the play-test branch, which clears a pending load once its level is saved, so no
    // other level is loaded under the scene just pushed.
    LoadRequestedLevel();
    if (Model::Instance()->GetInput().IsCtrlComboReleased(kMKey)) {
        OpenMainMenu(manager);
    }
}

void LevelEditor::LoadRequestedLevel() {
    Model& model = *Model::Instance();
    GlobalState& global = model.GetGlobalState();
    if (!global.levelChangeRequested) {
        return;
    }
    // A copy, so that a change to the global during the load can't alter the path stored
    // afterwards.
    const std::string path = global.nextSceneFile;
    if (editor_->LoadLevel(path)) {
        model.GetConfig().privateMembers.defaultDirectory = path;
        editor_->SetLevelPath(path);
    } else {
        // The path shown stays the level being edited, so that the next save does not write over the
        // file that was refused.
        editor_->SetLevelPath(global.editorLevelPath);
    }
    // Cleared after a failure too, or a refused file would be tried again every frame.
    ClearSceneRequest(global);
}

// Writes the level to the play-test file, so the level's own file is not touched, and pushes a
// scene that reads it. If the write fails, it returns before any state is cleared or views are
// pushed.
void LevelEditor::StartPlayTest(GameStateManager& manager) {
    const std::uint64_t start = TickMilliseconds();
    Model& model = *Model::Instance();
    model.GetConfig().Save();
    if (!editor_->SaveLevel(Editor::kPlayTestFile)) {
        Log().Log(true, 1, "The play-test was not started: ", Editor::kPlayTestFile, " could not be written.");
        model.PostFloatingText("Play-test not started: the level could not be saved");
        return;
    }
    GlobalState& global = model.GetGlobalState();
    ClearSceneRequest(global);
    // Play starts without values saved by an earlier run.
    global.ClearAllSavedValues();
    global.ClearGlobalVariables();
    editor_->ClearSelection();
    if (Graphics* graphics = Graphics::Current()) {
        // Must be matched by the PopViews in Resume.
        graphics->PushViews();
    }
    if (model.GetConfig().loadingScreen) {
        manager.PushState(std::make_unique<LoadingScene>(Editor::kPlayTestFile));
    } else {
        manager.PushState(std::make_unique<GameScene>(Editor::kPlayTestFile));
    }
    Log().Log(true, 3, "Loading Game elapsed: ", TickMilliseconds() - start);
}

// Saves the configuration but not the level, then pushes the views as StartPlayTest does.
void LevelEditor::OpenMainMenu(GameStateManager& manager) {
    Model::Instance()->GetConfig().Save();
    editor_->ClearSelection();
    if (Graphics* graphics = Graphics::Current()) {
        graphics->PushViews();
    }
    manager.PushState(std::make_unique<MenuScene>());
}

// Undoes what leaving the editor did. The audio and views are handled even when no editor exists.
void LevelEditor::Resume() {
    Model& model = *Model::Instance();
    model.GetAudio().UnloadAll();
    if (Graphics* graphics = Graphics::Current()) {
        graphics->PopViews();
    }
    if (!editor_) {
        return;
    }
    editor_->RestoreCamera();
    GlobalState& global = model.GetGlobalState();
    editor_->SetLevelPath(global.editorLevelPath);
    // A scene may have changed nextSceneFile while it ran, so it is pointed back at the edited
    // level.
    global.nextSceneFile = global.editorLevelPath;
}

void LevelEditor::Draw(GameStateManager&) {
    Graphics* graphics = Graphics::Current();
    if (graphics == nullptr) {
        return;
    }
    graphics->DrawAllViews();
    if (editor_) {
        const Vector4 colour = editor_->GetBackgroundColour();
        // The editor's alpha is ignored and the clear colour is made opaque.
        graphics->SetClearColour(Vector4(colour.x, colour.y, colour.z, 1.0f));
    }
}
