/*
 * Points the owner's camera at a resolved entity and finishes at once.
 */
#include "events/CameraTarget.h"

#include "events/EventTargets.h"
#include "render/Camera.h"

CameraTarget::CameraTarget() {
    AddField("Camera_Target", &Camera_Target, "If empty, use current object as target.");
    AddField("Lock_X", &Lock_X, "Lock the x position of the camera.");
    AddField("Lock_Y", &Lock_Y, "Lock the y position of the camera.");
}

void CameraTarget::Start() {
    SetDone();
    Camera* camera = OwnerCamera(*this);
    // Resolved only when a camera exists, so a non-null target also proves that camera can be used
    // below.
    Entity* target = camera != nullptr ? OwnerOrTarget(*this, Camera_Target) : nullptr;
    if (target != nullptr) {
        camera->SetTarget(target, Lock_X, Lock_Y);
    }
}
