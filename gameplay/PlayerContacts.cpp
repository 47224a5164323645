// What the player's contacts report: interaction candidates, spots, touch triggers, the ground
// under its feet and lights.
#include "gameplay/PlayerC.h"

#include "core/Model.h"
#include "gameplay/HidableC.h"
#include "gameplay/InteractableC.h"
#include "gameplay/LightObject.h"
#include "gameplay/PickupableC.h"
#include "physics/RigidBodyC.h"
#include "physics/UPhysics.h"
#include "render/AnimatorC.h"
#include "render/LightC.h"
#include "render/MeshC.h"
#include "world/Entity.h"

// Sorts a contact by the components of the other entity and turns it into player state. The
// branches don't exclude each other, so one entity can be gathered as touched, act as a hiding
// spot and block the foot rays in the same call. GatherTouch collects what the player may use,
// while touch triggers run right here without any input. OnCollisionExit takes back cover, light
// and pickup contact, but leaves touched_ alone. Both handlers give up without a body and a
// controller, and the code they call relies on that when it uses body_ unchecked.
void PlayerC::OnCollision(Entity* other) {
    if (other == nullptr || !HasBodyAndController()) {
        return;
    }
    if (controlsEnabled_ && !interacted_ && !IsTouched(*other)) {
        GatherTouch(*other);
    }
    if (HidableC* spot = other->GetComponent<HidableC>(); spot != nullptr && !carrying_) {
        TouchSpot(*spot);
    }
    InteractableC* interactable = other->GetComponent<InteractableC>();
    if (interactable != nullptr && !interactable->IsDisabled() && interactable->CanTrigger()) {
        interactable->Interact(true);
        interactable->RunTouchTrigger();
        StopWalkingForInteraction();
    }
    const RigidBodyC* otherBody = other->GetComponent<RigidBodyC>();
    if (otherBody != nullptr && otherBody->Blocking) {
        TestFootRays(*otherBody);
    }
    if (IsLightObject(*other)) {
        TouchLight(*other);
    }
}

// An entity with an InteractableC is listed and nothing more, even if it is a pickup too. Other
// pickups never enter touched_ here but go through IndicateFirst, and one that is already held
// only has its indication stopped. touchingPickup_ is set in both cases, though not for a disabled
// pickup.
void PlayerC::GatherTouch(Entity& other) {
    if (other.GetComponent<InteractableC>() != nullptr) {
        touched_.push_back(other.Handle());
        return;
    }
    PickupableC* pickup = other.GetComponent<PickupableC>();
    if (pickup == nullptr || pickup->IsDisabled()) {
        return;
    }
    touchingPickup_ = true;
    if (held_.Refers(&other) || pickup->IsHeld()) {
        pickup->StopIndicate();
    } else {
        IndicateFirst(other);
    }
}

void PlayerC::OnCollisionExit(Entity* other) {
    if (other == nullptr || !HasBodyAndController()) {
        return;
    }
    if (other->GetComponent<HidableC>() != nullptr) {
        inCover_ = false;
        // Cover ends even with a crate in hand, but the pose is then left alone so that the push
        // or pull animation isn't replaced by a walking or standing one.
        if (!carrying_) {
            ChangeAnimation(crouched_ ? (walking_ ? CrouchWalk_AnimID : CrouchIdle_AnimID)
                                      : (walking_ ? Walk_AnimID : Idle_AnimID));
        }
    }
    const InteractableC* character = other->GetComponent<InteractableC>();
    if (character != nullptr && character->Is_NPC && approaching_) {
        // Walked past the character's edge: turn to face it and talk in the next step.
        body_->ClearVelocity();
        ChangeAnimation(Idle_AnimID);
        Flip();
        approaching_ = false;
        if (animator_ != nullptr) {
            animator_->Change_State(0, true);
        }
    }
    if (IsLightObject(*other)) {
        lit_ = false;
        if (currentLight_.Refers(other)) {
            currentLight_ = EntityHandle();
        }
    }
    const PickupableC* pickup = other->GetComponent<PickupableC>();
    if (pickup != nullptr && !pickup->IsDisabled()) {
        touchingPickup_ = false;
    }
}

void PlayerC::TestFootRays(const RigidBodyC& other) {
    UpdateRays();
    // Blocking alone, tested by the caller, isn't enough: physics must also let this pair of
    // bodies collide before the box may count for the foot rays.
    if (Model::Instance()->GetPhysics().CanCollide(*body_, other)) {
        const BoundingBox box = other.GetBoundingBox();
        for (Ray& ray : footRays_) {
            ray.Intersect(box);
        }
    }
}

// The LightC is used without a null test, so call this only for an entity that passed
// IsLightObject. Hiding or a switched-off light makes lit_ false but leaves currentLight_ as it
// was, so the handle alone doesn't tell whether the player is lit.
void PlayerC::TouchLight(Entity& light) {
    lit_ = !IsHidden() && light.GetComponent<LightC>()->IsTurnedOn();
    if (lit_) {
        currentLight_ = light.Handle();
    }
}

void PlayerC::LeaveLight() {
    if (lit_) {
        lit_ = false;
        currentLight_ = EntityHandle();
    }
}
