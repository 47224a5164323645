#pragma once

#include "core/Vector4.h"
#include "events/TimedEvent.h"

class Camera;

// "Camera_Fade": fades the camera's frame mesh, which covers the whole picture, between two colours.
class CameraFade final : public TimedEvent {
public:
    static constexpr EventType kType = EventTypes::CameraFade;

    CameraFade();
    void Start() override;

    Vector4 Initial_Tint{0.0f, 0.0f, 0.0f, 0.0f};
    Vector4 End_Tint{0.0f, 0.0f, 0.0f, 1.0f};
    float Duration = 0.0f;

private:
    void Step(float dt) override;
    void Finish() override;

    Camera* camera_ = nullptr;
    Vector4 step_;
};
