/*
 * Counts time up to a period, then flips a mesh overlay between the stored colour and full
 * transparency.
 */
#include "ai/DisabledFlash.h"

#include "render/MeshC.h"

bool DisabledFlash::Step(float dt, float period, MeshC* mesh) {
    clock_ += dt;
    if (clock_ <= period) {
        return false;
    }
    clock_ = 0.0f;
    on_ = !on_;
    if (mesh != nullptr) {
        mesh->Set_ColorOverlay(on_ ? colour_ : Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    }
    return on_;
}
