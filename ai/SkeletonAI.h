#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/EnumTable.h"
#include "core/Timer.h"
#include "core/Vector2D.h"

class Font;
struct TextEntry;

// One state of an enemy's state machine: its name and whether the watchdog counts time in it.
struct AIStateEntry {
    std::string name;
    bool timesOut = true;
};

// Bookkeeping shared by the named-state enemies: the state table and current state, a watchdog
// that calls Reset after too long in a state that times out, one-shot timers for delayed
// transitions, and a debug label with the current state's name.
class SkeletonAI {
public:
    SkeletonAI();
    virtual ~SkeletonAI();
    SkeletonAI(const SkeletonAI&) = delete;
    SkeletonAI& operator=(const SkeletonAI&) = delete;

    // Called by the watchdog.
    virtual void Reset() = 0;

    // Once per frame from the enemy's own Update: one-shot timers, the label at `position`, the watchdog.
    void Update(float dt, const Vector2D& position);
    // A timer that calls `callback` once `duration` has passed, then goes.
    void AddOneShotTimer(float duration, Timer::Callback callback);
    // The watchdog no longer counts time in the state of that exact name.
    void DisableStateTimeout(const std::string& name);
    void ResetStateTime() { timeInState_ = 0.0f; }

    int CurrentState() const { return currentState_; }
    const std::string& CurrentStateName() const;
    float TimeInState() const { return timeInState_; }
    float Timeout() const { return timeout_; }
    const std::vector<AIStateEntry>& States() const { return states_; }
    std::size_t OneShotTimerCount() const { return oneShotTimers_.size(); }
    // The label's entry in its font, or null without a renderer.
    const TextEntry* Label() const;

protected:
    // One state per table entry, by ascending id (ids 0 to n-1); the current state becomes 0.
    void SetStates(const EnumTable& table);
    void SetCurrentState(int state) { currentState_ = state; }
    void SetTimeout(float timeout) { timeout_ = timeout; }
    float TimeoutMultiplier() const { return timeoutMultiplier_; }
    void SetTimeoutMultiplier(float multiplier) { timeoutMultiplier_ = multiplier; }

private:
    void TickOneShotTimers(float dt);
    void PlaceLabel(const Vector2D& position);
    void Watch(float dt);

    float timeout_ = 0.0f;
    float timeInState_ = 0.0f;
    std::vector<std::unique_ptr<Timer>> oneShotTimers_;
    std::string labelFontPath_ = "Fonts/AdobeGothicStd-Bold.otf";
    Font* labelFont_ = nullptr;
    int labelTextId_ = -1;
    int currentState_ = 0;
    std::vector<AIStateEntry> states_;
    float timeoutMultiplier_ = 1.0f;
};
