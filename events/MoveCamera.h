#pragma once

#include "core/Vector2D.h"
#include "events/TimedEvent.h"

class Camera;

// "Move_Camera": moves the camera by a displacement over Duration, eased in, out or both.
class MoveCamera final : public TimedEvent {
public:
    static constexpr EventType kType = EventTypes::MoveCamera;

    MoveCamera();
    void Start() override;

    float Duration = 0.0f;
    Vector2D Relative_Destination;
    bool Ease_In = false;
    bool Ease_Out = false;

private:
    void Step(float dt) override;
    void Finish() override;
    void Place(const Vector2D& position);

    Camera* camera_ = nullptr;
    float elapsed_ = 0.0f;
    Vector2D start_;
    Vector2D end_;
};
