#include "gameplay/HUDC.h"

#include "render/AnimatorC.h"
#include "render/MeshC.h"
#include "world/Entity.h"

void HUDC::SetVisible(bool on) {
    visible_ = on;
    Entity* owner = GetOwner();
    if (owner == nullptr) {
        return;
    }
    if (MeshC* mesh = owner->GetComponent<MeshC>()) {
        on ? mesh->Enable_Mesh() : mesh->Disable_Mesh();
    }
    if (AnimatorC* animator = owner->GetComponent<AnimatorC>()) {
        on ? animator->Resume() : animator->Pause();
    }
}
