#pragma once

#include <cstdint>
#include <string>

// The frame clock: caps frames at 1/60 s, limits the delta time to 0.1 s, keeps the paused flag.
// With a fixed step (headless runs) every frame lasts exactly 1/60 s without waiting.
class FrameRateController {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    static constexpr float kMaxDeltaTime = 0.1f;

    explicit FrameRateController(bool fixedStep);

    void StartFrame();
    // Sleeps until about 0.5 ms before the deadline, then spins to it.
    void EndFrame();

    // Length of the last finished frame; 0 before the first one ends.
    float GetDeltaTime() const { return dt_; }
    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    std::uint64_t GetFrameMilliseconds() const;
    // 1/dt as "%f" followed by " FPS" ("inf FPS" before the first frame ends).
    std::string GetFPSText() const;

private:
    float dt_ = 0.0f;
    std::uint64_t startStamp_ = 0;
    std::uint64_t endStamp_ = 0;
    std::uint32_t startTick_ = 0;
    std::uint32_t endTick_ = 0;
    bool paused_ = false;
    bool fixedStep_;
};
