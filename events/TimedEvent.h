#pragma once

#include "events/Event.h"

// How a timed kind counts its time and when it is finished.
enum class TimingRule {
    ReduceThenBelowStep, // remaining -= dt, finished when remaining < dt
    StepWhileCovered,    // finished when dt > remaining, else remaining -= dt
    ReduceThenNegative,  // remaining -= dt, finished when remaining < 0
    ElapsedBeyond,       // elapsed += dt, finished when elapsed > duration
};

// An event that moves a value toward its end over steps. A kind that gives up in Start sets done
// there; its Step and Finish are then never called.
class TimedEvent : public Event {
public:
    void Update(float dt) final;

protected:
    // counter: the remaining time (the rules that reduce) or the elapsed time (ElapsedBeyond, with
    // duration the total). Both must outlive the event's run; they are the kind's own members.
    TimedEvent(TimingRule rule, float* counter, const float* duration = nullptr)
        : rule_(rule), counter_(counter), duration_(duration) {}

    virtual void Step(float dt) = 0;
    virtual void Finish() = 0;

private:
    bool TimeIsUp(float dt);

    TimingRule rule_;
    float* counter_;
    const float* duration_;
};
