/*
 * Zooms the owner's camera linearly and sets the exact end value in Finish.
 */
#include "events/CameraZoom.h"

#include "events/EventTargets.h"
#include "render/Camera.h"

CameraZoom::CameraZoom() : TimedEvent(TimingRule::ReduceThenBelowStep, &Duration) {
    AddField("Starting_Zoom", &Starting_Zoom, "If this is set to 0, use the current scale value.");
    AddField("Ending_Zoom", &Ending_Zoom, "");
    AddField("Duration", &Duration, "");
}

void CameraZoom::Start() {
    camera_ = OwnerCamera(*this);
    if (camera_ == nullptr) {
        SetDone();
        return;
    }
    // Starting_Zoom becomes the running value in both cases. With 0, a camera zoom of 1, an end of
    // 2 and a duration of 4, it becomes 1 and the rate 0.25.
    if (Starting_Zoom == 0.0f) {
        Starting_Zoom = camera_->zoom;
    } else {
        camera_->zoom = Starting_Zoom;
    }
    rate_ = (Ending_Zoom - Starting_Zoom) / Duration;
}

void CameraZoom::Step(float dt) {
    Starting_Zoom += rate_ * dt;
    camera_->zoom = Starting_Zoom;
}

void CameraZoom::Finish() { camera_->zoom = Ending_Zoom; }
