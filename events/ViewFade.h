#pragma once

#include "events/TimedEvent.h"
#include "render/View.h"

// A kind that moves one float of the current view to an end value over its duration. The view is
// kept from Start: the renderer's current view changes between the spaces' steps.
class ViewFade : public TimedEvent {
public:
    void Start() override;

protected:
    ViewFade(TimingRule rule, float* duration, float View::*value, const float* end)
        : TimedEvent(rule, duration), duration_(duration), value_(value), end_(end) {}

private:
    void Step(float dt) override;
    void Finish() override;

    const float* duration_;
    float View::*value_;
    const float* end_;
    View* view_ = nullptr;
    float rate_ = 0.0f;
    float current_ = 0.0f;
};
