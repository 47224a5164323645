#pragma once

#include <string>

#include "world/SceneLoader.h"

class TextC;

// Builds a level once, hidden, so that its textures are queued, shows the loading screen with a
// percentage while they decode, then changes to the level's game scene.
class LoadingScene : public SceneLoader {
public:
    static constexpr float kShortestShow = 2.0f;
    // Past this the level starts even if textures still wait (one that never loads cannot hold it).
    static constexpr float kLongestWait = 20.0f;

    explicit LoadingScene(const std::string& levelPath);
    ~LoadingScene() override;

    void Init() override;
    void Update(GameStateManager& manager) override;

    // The shown share of the textures queued at the start that have left the queue, 0 to 100.
    static int Percentage(int queuedAtStart, int waiting);

protected:
    std::string LevelFile() const override { return levelPath_; }

private:
    void SetText(const std::string& text);

    Space* level_;
    Space* screen_;
    std::string levelPath_;
    TextC* loadingText_ = nullptr;
    int queuedAtStart_ = 0;
    float remaining_ = kShortestShow;
    float waited_ = 0.0f;
};
