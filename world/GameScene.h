#pragma once

#include <memory>
#include <string>

#include "world/SceneLoader.h"

// A level with its HUD and the in-game overlay menus (pause, how to play, confirm); pushed over a
// level as an overlay it shows a single menu file.
class GameScene : public SceneLoader {
public:
    static constexpr int kEscapeKey = 27;
    static constexpr int kPauseKey = 80;
    static constexpr int kStartButton = 4;
    static constexpr double kToggleInterval = 0.5;

    explicit GameScene(const std::string& levelPath, bool overlay = false);
    ~GameScene() override;

    void Init() override;
    void HandleEvents(GameStateManager& manager) override;
    void Update(GameStateManager& manager) override;
    std::unique_ptr<GameState> CreateRebuild() const override;

    // Shows or hides the pause menu; a repeating request (a held button) at most once per toggle
    // interval.
    void TogglePause(bool repeating = true);

    Space& Game() { return *game_; }
    Space& Hud() { return *hud_; }
    Space& PauseMenu() { return *pause_; }
    Space& Help() { return *help_; }
    Space& Quit() { return *quit_; }

private:
    // How to play or the confirm menu shows over the pause menu.
    bool IsSubMenuOpen() const;

    Space* game_;
    Space* hud_;
    Space* pause_;
    Space* help_;
    Space* quit_;
};
