/*
 * Gives out the body position of a hiding spot and passes indication blocking on to the
 * interactable of the same entity, which is looked up at each call; without one, blocking and
 * unblocking do nothing.
 */
#include "gameplay/HidableC.h"

#include "gameplay/InteractableC.h"
#include "physics/RigidBodyC.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/TransformC.h"

HidableC::HidableC() {
    AddField("Hiding_Transparency", &Hiding_Transparency, "");
    AddField("Is_Environmental", &Is_Environmental, "");
    AddField("Hide_Offset", &Hide_Offset, "");
    AddLink(&transform_, true);
    AddLink(&body_, true);
    AddLink(&mesh_, true);
}

HidableC::~HidableC() = default;

Vector2D HidableC::GetHidePosition() const { return body_ != nullptr ? body_->Position : Vector2D(); }

InteractableC* HidableC::FirstInteractable() const {
    return GetOwner() != nullptr ? GetOwner()->GetComponent<InteractableC>() : nullptr;
}

void HidableC::BlockIndicate() {
    if (InteractableC* interactable = FirstInteractable()) {
        interactable->BlockIndicate();
    }
}

// Lifting the block shows nothing by itself; the indication returns with the next StartIndicate on
// the interactable.
void HidableC::UnblockIndicate() {
    if (InteractableC* interactable = FirstInteractable()) {
        interactable->UnblockIndicate();
    }
}
