/*
 * Fades the frame mesh tint linearly from Initial_Tint to End_Tint, finishing at once when there
 * is no camera.
 */
#include "events/CameraFade.h"

#include "events/EventTargets.h"
#include "render/Camera.h"

CameraFade::CameraFade() : TimedEvent(TimingRule::ReduceThenNegative, &Duration) {
    AddField("Initial_Tint", &Initial_Tint, "Last setting is opacity");
    AddField("End_Tint", &End_Tint, "");
    AddField("Duration", &Duration, "");
}

void CameraFade::Start() {
    camera_ = OwnerCamera(*this);
    if (camera_ == nullptr) {
        SetDone();
        return;
    }
    camera_->frameMesh.tint = Initial_Tint;
    step_ = (End_Tint - Initial_Tint) * (1.0f / Duration);
}

void CameraFade::Step(float dt) {
    // Initial_Tint doubles as the running value, so after the first step it no longer holds the
    // configured start.
    Initial_Tint += step_ * dt;
    camera_->frameMesh.tint = Initial_Tint;
}

void CameraFade::Finish() { camera_->frameMesh.tint = End_Tint; }
