#pragma once

#include <deque>

#include "core/GameState.h"
#include "core/Vector2D.h"
#include "render/Mesh.h"

// The first state in play: three logos, each fading in and out over 6 s (the second and third can
// be skipped 0.5 s after they start), then the main menu.
class SplashScreen : public GameState {
public:
    static constexpr float kStartAngle = 3.14159265f;
    static constexpr float kFadeSpeed = 0.5235988f; // pi/6 per second
    static constexpr float kSkipDelay = 0.5f;

    SplashScreen();

    int GetStateType() const override { return kSplashScreen; }
    void Init() override;
    void Cleanup() override;
    void HandleEvents(GameStateManager& manager) override;
    void Update(GameStateManager& manager) override;
    void Draw(GameStateManager& manager) override;

    // The step on screen: 1 to 3 for the logos, 0 for the change to the main menu.
    int CurrentStep() const { return steps_.empty() ? 0 : steps_.back(); }
    const Mesh& GetLogo() const { return logo_; }

private:
    void NextStep(GameStateManager* manager);
    void Advance(GameStateManager& manager);
    bool KeySkips() const;
    bool PadSkips() const;

    bool scaleChanged_ = false;
    bool skipAllowed_ = false;
    std::deque<int> steps_;
    Mesh logo_;
    Vector2D logoScale_{50.0f, 15.0f};
    float angle_ = kStartAngle;
    float alpha_ = 0.0f;
    float skipCountdown_ = kSkipDelay;
};
