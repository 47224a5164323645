/*
 * Adds up the time passed to Tick and calls the stored callback at the limit. Set leaves the timer
 * stopped until Start or StartLoop; after firing it restarts or stops.
 */
#include "core/Timer.h"

#include <utility>

void Timer::Set(float duration, Callback callback) {
    duration_ = duration;
    callback_ = std::move(callback);
    elapsed_ = 0.0f;
    stopped_ = true;
}

void Timer::Start() {
    elapsed_ = 0.0f;
    stopped_ = false;
}

void Timer::StartLoop() {
    Start();
    repeat_ = true;
}

void Timer::Stop() {
    elapsed_ = 0.0f;
    stopped_ = true;
}

void Timer::Resume() {
    // A one-shot that fired from Tick has used up its duration, so it needs Start to run again.
    if (duration_ > elapsed_) {
        stopped_ = false;
    }
}

void Timer::StopLoop() {
    stopped_ = true;
    repeat_ = false;
    loopInterval_ = 0.0f;
}

void Timer::Trigger() {
    callback_();
    AfterFiring();
}

void Timer::Tick(float dt) {
    if (stopped_) {
        return;
    }
    elapsed_ += dt;
    // A loop interval of 0 means none is set, and the duration applies.
    const float limit = repeat_ && loopInterval_ != 0.0f ? loopInterval_ : duration_;
    if (elapsed_ < limit) {
        return;
    }
    callback_();
    AfterFiring();
}

void Timer::AfterFiring() {
    if (repeat_) {
        elapsed_ = 0.0f;
    } else {
        stopped_ = true;
    }
}
