#pragma once

// Tells when its interval has passed; advanced only by Add.
class IntervalTimer {
public:
    explicit IntervalTimer(float interval = 0.0f) : interval_(interval) {}

    void Add(float dt) { elapsed_ += dt; }
    // True once elapsed exceeds the interval (strictly), restarting from 0.
    bool Check();
    void Reset(float interval);

private:
    float interval_;
    float elapsed_ = 0.0f;
};
