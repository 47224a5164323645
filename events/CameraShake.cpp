/*
 * Hands the whole shake to the camera in Start; the timed part merely keeps the event running for
 * Shake_Time.
 */
#include "events/CameraShake.h"

#include "events/EventTargets.h"
#include "render/Camera.h"

CameraShake::CameraShake() : TimedEvent(TimingRule::StepWhileCovered, &Shake_Time) {
    AddField("Intensity", &Intensity, "");
    AddField("Shake_Time", &Shake_Time, "");
}

void CameraShake::Start() {
    Camera* camera = OwnerCamera(*this);
    if (camera == nullptr) {
        SetDone();
        return;
    }
    camera->Shake(Intensity, Shake_Time);
}
