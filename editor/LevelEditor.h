#pragma once

#include <memory>

#include "core/GameState.h"

class Editor;

// The game state of the level editor: forwards the frame to the editor, play-tests the level being edited
// over itself, opens the main menu over itself and loads the levels asked for.
class LevelEditor : public GameState {
public:
    LevelEditor();
    ~LevelEditor() override;

    int GetStateType() const override { return kLevelEditor; }
    void Init() override;
    void Resume() override;
    void HandleEvents(GameStateManager&) override {}
    void Update(GameStateManager& manager) override;
    void Draw(GameStateManager& manager) override;

    Editor* GetEditor() const { return editor_.get(); }

private:
    void StartPlayTest(GameStateManager& manager);
    void LoadRequestedLevel();
    void OpenMainMenu(GameStateManager& manager);

    std::unique_ptr<Editor> editor_;
};
