/*
 * Finishes at once; if a camera is found, it gets the new offset and has its easing switched on.
 */
#include "events/CameraOffset.h"

#include "events/EventTargets.h"
#include "render/Camera.h"

CameraOffset::CameraOffset() { AddField("Camera_Offset", &Camera_Offset, ""); }

void CameraOffset::Start() {
    SetDone();
    if (Camera* camera = OwnerCamera(*this)) {
        camera->offset = Camera_Offset;
        camera->easing = true;
    }
}
