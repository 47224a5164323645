#pragma once

#include "events/TimedEvent.h"

// "Camera_Shake": starts a camera shake unless one runs, then waits out its time.
class CameraShake final : public TimedEvent {
public:
    static constexpr EventType kType = EventTypes::CameraShake;

    CameraShake();
    void Start() override;

    float Intensity = 0.002f;
    float Shake_Time = 1.0f;

private:
    void Step(float /*dt*/) override {}
    void Finish() override {}
};
