#pragma once

#include "events/TimedEvent.h"

// "Wait": holds its queue for Duration seconds, spread uniformly by Randomness around it.
class Wait final : public TimedEvent {
public:
    static constexpr EventType kType = EventTypes::Wait;

    Wait();
    void Start() override;

    float Duration = 2.0f;
    float Randomness = 0.0f;

private:
    void Step(float /*dt*/) override {}
    void Finish() override {}
};
