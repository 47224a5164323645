#pragma once

class AnimatorC;

// An animated sprite that shows a charge count, one animator state per count (0, 1, ...), and
// recharges it: playing a state through (the states do not loop) adds one charge, up to the last
// state.
class ChargeDisplay {
public:
    // Shows count on the animator, played at frameTime ticks a frame.
    void Start(AnimatorC& animator, int count, int frameTime);
    void Stop() { animator_ = nullptr; }
    bool IsStarted() const { return animator_ != nullptr; }

    // Sets the frame time when it differs.
    void SetFrameTime(int frameTime);
    // Moves to the state of count (at most the last state), at the same frame within the state.
    void Follow(int count);
    // One charge more when the state has played through and the last is not reached yet.
    bool Recharge();

    int GetCharges() const { return charges_; }

private:
    AnimatorC* animator_ = nullptr;
    int charges_ = 0;
    int lastState_ = 0;
};
