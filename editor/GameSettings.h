#pragma once

#include <array>
#include <string>

#include "editor/GuiWindow.h"

// "Game_Settings": the level path the editor works on, saving and loading it, the editing layer, the
// play-test and leaving the editor, and the engine configuration.
class GameSettings : public GuiWindow {
public:
    static constexpr int kNoRequest = 0;
    static constexpr int kTestGame = 1;
    static constexpr int kExitEditor = 2;
    static constexpr std::size_t kPathSize = 260;

    explicit GameSettings(Editor* editor);

    void UpdateEditor(Editor* editor) override;
    void DrawEditor(Editor* editor) override;

    // The request of this frame, cleared.
    int TakeRequest();
    std::string GetLevelPath() const { return levelPath_.data(); }
    // Keeps at most 259 characters.
    void SetLevelPath(const std::string& path);

private:
    void RequestLoad(const std::string& path) const;
    // False when a button ended the window for this frame.
    bool DrawActions();

    int layer_;
    int request_ = kNoRequest;
    std::array<char, kPathSize> levelPath_{};
};
