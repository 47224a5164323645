#pragma once

#include <memory>

class GameStateManager;

// One screen of the program (splash, scene, level editor, self-test state), owned by the state stack.
class GameState {
public:
    // GetStateType values.
    static constexpr int kSelfTestState = 0;
    static constexpr int kSplashScreen = 1;
    static constexpr int kLevelEditor = 2;
    static constexpr int kSceneLoader = 3;
    // GetSceneKind of a state that is not a scene.
    static constexpr int kNotAScene = -1;

    virtual ~GameState() = default;

    virtual int GetStateType() const { return kSelfTestState; }
    virtual void Init() = 0;
    virtual void Cleanup() {}
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void HandleEvents(GameStateManager& manager) = 0;
    virtual void Update(GameStateManager& manager) = 0;
    virtual void Draw(GameStateManager& manager) = 0;
    virtual void SetupWindows() {}
    virtual void UpdateWindows(GameStateManager&) {}

    // Scene states answer their scene kind, which decides what a change or pop away from them does.
    virtual int GetSceneKind() const { return kNotAScene; }
    // A fresh level scene on this scene's file, used when the restart scene above it was popped.
    virtual std::unique_ptr<GameState> CreateRebuild() const { return nullptr; }
};
