#pragma once

#include "events/TimedEvent.h"

class Camera;

// "Camera_Zoom": zooms the camera from a start (0: its current zoom) to an end value.
class CameraZoom final : public TimedEvent {
public:
    static constexpr EventType kType = EventTypes::CameraZoom;

    CameraZoom();
    void Start() override;

    float Starting_Zoom = 0.002f;
    float Ending_Zoom = 1.0f;
    float Duration = 3.0f;

private:
    void Step(float dt) override;
    void Finish() override;

    Camera* camera_ = nullptr;
    float rate_ = 0.0f;
};
