/*
 * Takes one step per update until the timing rule says that the time is up, then calls Finish in
 * place of that step.
 */
#include "events/TimedEvent.h"

void TimedEvent::Update(float dt) {
    if (IsDone()) {
        return;
    }
    if (TimeIsUp(dt)) {
        Finish();
        SetDone();
        return;
    }
    Step(dt);
}

bool TimedEvent::TimeIsUp(float dt) {
    float& counter = *counter_;
    // With 1.0 remaining and steps of 0.4, StepWhileCovered finishes on the third update, since
    // 0.4 exceeds the 0.2 left; ReduceThenBelowStep finishes on the second.
    switch (rule_) {
    case TimingRule::ReduceThenBelowStep:
        counter -= dt;
        return counter < dt;
    case TimingRule::StepWhileCovered:
        if (dt > counter) {
            return true;
        }
        counter -= dt;
        return false;
    case TimingRule::ReduceThenNegative:
        counter -= dt;
        return counter < 0.0f;
    case TimingRule::ElapsedBeyond:
        counter += dt;
        return counter > *duration_;
    }
    return true;
}
