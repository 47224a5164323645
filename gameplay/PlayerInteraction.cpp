// Using what the player touches: indication, the Interact action, talking to characters and
// walking up to pickups, and what the forward ray finds.
#include "gameplay/PlayerC.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "audio/SoundC.h"
#include "events/EventObject.h"
#include "gameplay/CarryableC.h"
#include "gameplay/ControllerC.h"
#include "gameplay/InteractableC.h"
#include "gameplay/LevelTransitC.h"
#include "gameplay/PickupableC.h"
#include "gameplay/SavePointC.h"
#include "physics/RigidBodyC.h"
#include "render/AnimatorC.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/TransformC.h"

namespace {

// Ray hits count from just beyond the ray's start to three ray lengths.
constexpr float kMaxRayHitDistance = 3.0f;
// A delayed talk waits while the clock has not moved on by a whole second.
constexpr float kClockUnchanged = 5e-07f;
// A walk to a pickup that has come no closer by this much for half a second is given up.
constexpr float kPickupWalkProgress = 1e-4f;
// Counts calls, not time: thirty of them make half a second only at 60 steps a second.
constexpr int kPickupWalkStallSteps = 30;

std::int64_t WallClockSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

float XOf(const Entity& entity) { return entity.GetTransform().position.x; }

PickupableC* EnabledPickup(const Entity& entity) {
    PickupableC* pickup = entity.GetComponent<PickupableC>();
    return pickup != nullptr && !pickup->IsDisabled() ? pickup : nullptr;
}

} // namespace

bool PlayerC::IsTouched(const Entity& entity) const {
    return std::any_of(touched_.begin(), touched_.end(),
                       [&entity](const EntityHandle& touched) { return touched.Refers(&entity); });
}

// Returns false when a walk to a character has just begun, which makes HandleInput skip throwing
// and gamepad aiming for that step. That path also leaves touched_ filled; the normal path empties
// it, so contacts have to be entered again for the next step.
bool PlayerC::HandleInteractionInput() {
    IndicateTouched();
    if (controller_->IsReleased(ControllerC::Interact)) {
        // Only the front entry is acted on. Its handle can be empty although the list is not, so
        // the pointer is tested separately from touched_.empty().
        Entity* first = touched_.empty() ? nullptr : touched_.front().Get();
        if (!touched_.empty() && !carrying_) {
            InteractableC* character = first != nullptr ? first->GetComponent<InteractableC>() : nullptr;
            if (character != nullptr && character->Is_NPC) {
                ApproachCharacter(*character);
                return false;
            }
            // Not reached while carrying: a release then goes to the branch below, which drops
            // whatever held_ refers to.
            Interact(false);
        } else if (held_.Get() != nullptr) {
            Drop_Item();
            interacted_ = true;
        }
    }
    if (controller_->IsHeldIgnoringGui(ControllerC::Interact)) {
        Interact(true);
    }
    touched_.clear();
    return true;
}

// Keeps the prompt on the entity that Interact would use: the front entry starts indicating and
// the others stop. While carrying, nothing new starts.
void PlayerC::IndicateTouched() {
    if (touched_.empty()) {
        return;
    }
    if (Entity* first = touched_.front().Get()) {
        InteractableC* interactable = first->GetComponent<InteractableC>();
        if (interactable != nullptr && !interactable->IsDisabled()) {
            if (!carrying_) {
                interactable->StartIndicate();
            }
        } else if (!carrying_) {
            PickupableC* pickup = first->GetComponent<PickupableC>();
            if (pickup != nullptr && !pickup->IsHeld()) {
                pickup->StartIndicate();
            }
        }
    }
    for (std::size_t i = 1; i < touched_.size(); ++i) {
        Entity* other = touched_[i].Get();
        if (other == nullptr) {
            continue;
        }
        // The pickup last found by the forward ray is exempt here. Its indication is ended by
        // IndicateFirst or UpdatePickupAway instead.
        if (InteractableC* interactable = other->GetComponent<InteractableC>()) {
            interactable->StopIndicate();
        } else if (PickupableC* pickup = other->GetComponent<PickupableC>();
                   pickup != nullptr && !indicatedPickup_.Refers(other)) {
            pickup->StopIndicate();
        }
    }
}

// Only sets up the walk. UpdateTalk then moves the player while approaching_ is set and starts the
// talk once it is cleared; npcTarget_ carries the character across those steps, whatever happens
// to touched_.
void PlayerC::ApproachCharacter(InteractableC& character) {
    npcTarget_ = character.GetOwner()->Handle();
    delayInteract_ = character.Delay_Interact;
    approaching_ = true;
    DisableControls();
    const MeshC* characterMesh = character.GetOwner()->GetComponent<MeshC>();
    if (mesh_ != nullptr && characterMesh != nullptr && mesh_->IsFacingLeft() != characterMesh->IsFacingLeft()) {
        Flip();
    }
    ChangeAnimation(Walk_AnimID);
    walking_ = true;
}

// Runs in two phases: walking while approaching_ holds, then the talk itself. It returns false
// only while a delayed talk is still waiting.
bool PlayerC::UpdateTalk(float dt) {
    if (approaching_) {
        AddWalkingForce(dt);
        // Stamped again on every walking step, so the delay counts from the end of the walk and
        // not from its start.
        approachStamp_ = WallClockSeconds();
        return true;
    }
    if (npcTarget_.Get() == nullptr) {
        npcTarget_ = EntityHandle();
        return true;
    }
    ChangeAnimation(Idle_AnimID);
    // The clock gives whole seconds. With a stamp of 100, a reading of 100 gives 0 and waits,
    // while 101 gives 1 and goes on, so the wait lasts up to one second depending on where in the
    // second the walk ended.
    if (delayInteract_ && static_cast<float>(WallClockSeconds() - approachStamp_) < kClockUnchanged) {
        return false;
    }
    EnableControls();
    if (animator_ != nullptr) {
        animator_->Update(dt);
    }
    Interact(false);
    // Cleared after Interact, which prefers npcTarget_ over the touched entity; clearing it
    // earlier would send the talk to the wrong target or to none.
    npcTarget_ = EntityHandle();
    return true;
}

// With held set, only a crate can be grabbed. Otherwise the target's components are tested one
// after another without stopping at the first match, so an entity that is both an interactable and
// a door does both.
void PlayerC::Interact(bool held) {
    StopAiming();
    Entity* first = touched_.empty() ? nullptr : touched_.front().Get();
    if (held) {
        GrabTouchedCrate(first);
        return;
    }
    Entity* target = npcTarget_.Get() != nullptr ? npcTarget_.Get() : first;
    if (target == nullptr) {
        return;
    }
    InteractableC* interactable = target->GetComponent<InteractableC>();
    if (interactable != nullptr && !interactable->IsDisabled() && !interactable->CanTrigger()) {
        interactable->Interact(false);
        if (!interactable->HasSound()) {
            PlaySound(Interact_SoundID);
        }
        interacted_ = true;
        StopWalkingForInteraction();
    }
    PickupableC* pickup = EnabledPickup(*target);
    if (pickup != nullptr && !pickup->IsHeld() && !held_.Refers(target)) {
        // With something already in hand the press only drops it and returns, so the new pickup
        // needs another press, and the door, trigger and save point tests below are skipped too.
        if (held_.Get() != nullptr) {
            Drop_Item();
            return;
        }
        WalkToPickup(*target);
    }
    if (LevelTransitC* door = target->GetComponent<LevelTransitC>()) {
        // The looping sounds are stopped before the transit begins.
        StopWalkSound();
        StopCrouchWalkSound();
        StopLoop(Push_SoundID);
        door->Transit();
        interacted_ = true;
    }
    if (EventObject* trigger = target->GetComponent<EventObject>()) {
        trigger->Interact();
        interacted_ = true;
    }
    if (SavePointC* savePoint = target->GetComponent<SavePointC>()) {
        PlaySound(Interact_SoundID);
        savePoint->Save();
    }
}

void PlayerC::StopWalkingForInteraction() {
    if (walking_) {
        walking_ = false;
        ChangeAnimation(Idle_AnimID);
        StopWalkSound();
    }
}

void PlayerC::WalkToPickup(Entity& target) {
    // Claimed before the player gets there: UpdateWalkToPickup finds its goal through held_, and
    // must clear it again if the walk fails.
    held_ = target.Handle();
    interacted_ = true;
    DisableControls();
    const float ownX = GetPosition().x;
    const float targetX = XOf(target);
    // The stopping point lies beside the item, on the player's side. With an offset of 0.5 and the
    // item at 1, a player at 3 heads for 1.5 and walks left.
    pickupTargetX_ = ownX > targetX ? targetX + Pickup_Offset : targetX - Pickup_Offset;
    // Compared with the stopping point, not the item: a player at 1.2 in that example is too close
    // and walks right, away from the item, to reach 1.5.
    flipped_ = ownX > pickupTargetX_;
    SetFacing(flipped_);
    ChangeAnimation(Walk_AnimID);
    StartWalkSound();
    walkingToPickup_ = true;
    pickupWalkClosest_ = std::fabs(pickupTargetX_ - ownX);
    pickupWalkStalledSteps_ = 0;
}

// Each call without progress adds to the stall count, so call it once per step. Slow progress adds
// up, because the closest distance only moves when beaten by the margin: from 2.0, a distance of
// 1.99995 counts as stalled, but 1.9998 resets the count.
bool PlayerC::IsPickupWalkStalled(float x) {
    const float distance = std::fabs(pickupTargetX_ - x);
    if (distance < pickupWalkClosest_ - kPickupWalkProgress) {
        pickupWalkClosest_ = distance;
        pickupWalkStalledSteps_ = 0;
        return false;
    }
    return ++pickupWalkStalledSteps_ >= kPickupWalkStallSteps;
}

void PlayerC::UpdateWalkToPickup(float dt) {
    if (!walkingToPickup_) {
        return;
    }
    const float x = GetPosition().x;
    Entity* pickup = held_.Get();
    // Tested by walking direction, so overshooting also counts: walking left to 1.5, a position of
    // 1.4 has arrived.
    const bool arrived = flipped_ ? pickupTargetX_ >= x : x >= pickupTargetX_;
    // Gone while the player walked to it, out of reach behind something solid, or the player died.
    if (pickup == nullptr || IsOutOfPlay() || (!arrived && IsPickupWalkStalled(x))) {
        StopWalkToPickup();
        held_ = EntityHandle();
        return;
    }
    if (!arrived) {
        AddWalkingForce(dt);
        return;
    }
    StopWalkToPickup();
    // The walk may have ended facing away from the item, so the player is turned towards the item
    // itself before taking it.
    flipped_ = x > XOf(*pickup);
    SetFacing(flipped_);
    TakeItem(*pickup);
    // Run here and not in TakeItem, because ReleaseThrow also uses TakeItem for objects it has
    // just created, and those should not count as a pickup found.
    RunEvents(Pickup_Events);
}

void PlayerC::StopWalkToPickup() {
    walkingToPickup_ = false;
    StopWalkSound();
    ChangeAnimation(Idle_AnimID);
    body_->ClearVelocity();
    // A dead player must not get the controls back just because the walk has ended.
    if (!IsOutOfPlay()) {
        EnableControls();
    }
}

void PlayerC::TakeItem(Entity& entity) {
    // After a walk held_ is already set; an object made for a throw is recorded here.
    if (held_.Get() == nullptr) {
        held_ = entity.Handle();
    }
    if (PickupableC* pickup = entity.GetComponent<PickupableC>()) {
        pickup->PickUp();
    }
    PlaySound(Pickup_SoundID);
}

// Turns the ray's hits into entries at the front of touched_, ahead of contacts already there.
// Each is inserted at the front, so of two accepted hits A and B the list starts with B, and B is
// what Interact will use.
void PlayerC::ProcessForwardHits(const std::vector<RayHit>& hits) {
    bool pickupInRay = false;
    for (const RayHit& hit : hits) {
        if (!(hit.distance > 0.0f && hit.distance < kMaxRayHitDistance) || hit.entity == nullptr) {
            continue;
        }
        Entity& entity = *hit.entity;
        CarryableC* crate = entity.GetComponent<CarryableC>();
        if (crate != nullptr && !inCover_ && !inSpot_) {
            crate->StartIndicate(this);
            rayCrateFrames_ = 0;
        }
        if (controlsEnabled_ && !inCover_) {
            PickupableC* pickup = EnabledPickup(entity);
            if (pickup != nullptr && !pickup->IsHeld() && !held_.Refers(&entity)) {
                IndicateFirst(entity);
            } else if (crate != nullptr && !held_.Refers(&entity) && !crate->IsCarried()) {
                touched_.insert(touched_.begin(), entity.Handle());
            }
        }
        // Remembered even in cover or with controls off, unlike the indication and the touched_
        // entry above.
        if (crate != nullptr) {
            rayCrate_ = entity.Handle();
        }
        // Counts disabled and held pickups as well, since any pickup in the ray holds off the
        // countdown in UpdatePickupAway.
        pickupInRay = pickupInRay || entity.GetComponent<PickupableC>() != nullptr;
    }
    UpdatePickupAway(pickupInRay);
}

// Keeps at most one ray pickup marked. It does not start the indication itself; IndicateTouched
// does that for the front entry. Finding the same pickup again leaves its indication running.
void PlayerC::IndicateFirst(Entity& pickup) {
    Entity* indicated = indicatedPickup_.Get();
    if (indicated != nullptr && indicated != &pickup) {
        if (PickupableC* previous = indicated->GetComponent<PickupableC>()) {
            previous->StopIndicate();
        }
        indicatedPickup_ = EntityHandle();
    }
    touched_.insert(touched_.begin(), pickup.Handle());
    indicatedPickup_ = pickup.Handle();
}

// Ends a pickup's indication only after two calls in a row find it away; one good call in between
// resets pickupAway_, so a single missed ray does not make the prompt flicker.
void PlayerC::UpdatePickupAway(bool pickupInRay) {
    Entity* indicated = indicatedPickup_.Get();
    if (pickupInRay || indicated == nullptr || touchingPickup_) {
        pickupAway_ = false;
        return;
    }
    // For a body 1.0 wide, a pickup 0.4 to the side still counts as near, and one at 0.6 counts as
    // away.
    if (std::fabs(XOf(*indicated) - GetPosition().x) <= 0.5f * bodySize_.x) {
        pickupAway_ = false;
        return;
    }
    // Out of reach for a second step in a row: the indication ends.
    if (!pickupAway_) {
        pickupAway_ = true;
        return;
    }
    if (PickupableC* pickup = indicated->GetComponent<PickupableC>()) {
        pickup->StopIndicate();
    }
    indicatedPickup_ = EntityHandle();
    pickupAway_ = false;
}
