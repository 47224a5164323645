/*
 * Start fixes both ends of the path from the camera's view centre, Step places the camera between
 * them by the elapsed share of Duration, and Finish puts it exactly on the end.
 */
#include "events/MoveCamera.h"

#include "events/Easing.h"
#include "events/EventTargets.h"
#include "render/Camera.h"

MoveCamera::MoveCamera() : TimedEvent(TimingRule::ElapsedBeyond, &elapsed_, &Duration) {
    AddField("Duration", &Duration, "");
    AddField("Relative_Destination", &Relative_Destination, "");
    AddField("Ease_In", &Ease_In, "");
    AddField("Ease_Out", &Ease_Out, "");
}

void MoveCamera::Start() {
    camera_ = OwnerCamera(*this);
    // Place uses camera_ without a test, so a missing camera has to end the event here.
    if (camera_ == nullptr) {
        SetDone();
        return;
    }
    start_ = camera_->ViewCentre();
    end_ = start_ + Relative_Destination;
}

void MoveCamera::Step(float /*dt*/) {
    Place(start_ + EasedOffset(end_ - start_, elapsed_ / Duration, Ease_In, Ease_Out));
}

void MoveCamera::Finish() { Place(end_); }

void MoveCamera::Place(const Vector2D& position) {
    camera_->easing = true;
    camera_->position = position;
}
