// Grabbing, pushing, pulling and letting go of crates, and dropping a held pickup.
#include "gameplay/PlayerC.h"

#include "audio/SoundC.h"
#include "gameplay/CarryableC.h"
#include "gameplay/PickupableC.h"
#include "render/AnimatorC.h"
#include "world/Entity.h"

namespace {

// Steps without the forward ray on a crate before its indication stops.
constexpr int kRayCrateSteps = 8;

CarryableC* CrateOf(const Entity* entity) { return entity != nullptr ? entity->GetComponent<CarryableC>() : nullptr; }

} // namespace

CarryableC* PlayerC::HeldCrate() const { return carrying_ ? CrateOf(held_.Get()) : nullptr; }

// A touched crate goes first; the one remembered in rayCrate_ is tried only if the first is no
// crate, is already held or is carried, and then only while it is indicating. grabPending_ is set
// after Grab because Grab calls Drop_Item, which would read the flag as belonging to the crate
// held before.
void PlayerC::GrabTouchedCrate(Entity* first) {
    const CarryableC* crate = CrateOf(first);
    if (crate != nullptr && !held_.Refers(first) && !crate->IsCarried()) {
        Grab(*first);
        grabPending_ = true;
        return;
    }
    Entity* seen = rayCrate_.Get();
    crate = CrateOf(seen);
    if (crate != nullptr && crate->IsIndicating() && !held_.Refers(seen) && !crate->IsCarried()) {
        Grab(*seen);
        grabPending_ = true;
    }
}

void PlayerC::Grab(Entity& entity) {
    CarryableC* crate = entity.GetComponent<CarryableC>();
    if (entity.IsDestroyed() || crate == nullptr || crate->IsDisabled()) {
        return;
    }
    // Must come before held_ and carrying_ change, since Drop_Item reads both to decide what to
    // let go of and how.
    Drop_Item();
    held_ = entity.Handle();
    crate->Grab(this);
    ChangeAnimation(Push_AnimID);
    carrying_ = true;
    // With walk input down the push loop starts at once. Otherwise the push animation is frozen
    // until StartWalkingWithCrate resumes it.
    if (HasWalkInput()) {
        RestartPushSound();
    } else if (animator_ != nullptr) {
        animator_->Pause();
    }
}

void PlayerC::RestartPushSound() {
    StopLoop(Push_SoundID);
    StartLoop(Push_SoundID);
}

void PlayerC::Drop_Item() {
    Entity* held = held_.Get();
    if (held == nullptr) {
        return;
    }
    if (carrying_) {
        CarryableC* crate = CrateOf(held);
        // The release that ends the grabbing press keeps the crate.
        if (grabPending_ && crate != nullptr && !crate->IsDisabled()) {
            // Used up here, so one grab survives one call: the first call clears the flag and
            // returns with the crate still held, the second releases it. A disabled crate doesn't
            // get this grace and is let go at once.
            grabPending_ = false;
            return;
        }
        grabPending_ = false;
        if (crate != nullptr) {
            crate->Release();
        }
        LetGoAnimation();
    } else if (PickupableC* pickup = held->GetComponent<PickupableC>()) {
        pickup->Drop(GetPosition());
    }
    StopAiming();
    held_ = EntityHandle();
    carrying_ = false;
    StopLoop(Push_SoundID);
}

// The order of the tests decides the pose: crouching wins over everything, then standing still, so
// the cover poses are reached only by a player who is walking upright. Only the last case restarts
// the walk sound.
void PlayerC::LetGoAnimation() {
    if (crouched_) {
        ChangeAnimation(CrouchIdle_AnimID);
    } else if (!walking_) {
        ChangeAnimation(Idle_AnimID);
    } else if (inCover_) {
        ChangeAnimation(inSpot_ ? HideIdle_AnimID : CrouchIdle_AnimID);
    } else {
        ChangeAnimation(Walk_AnimID);
        StartWalkSound();
    }
}

void PlayerC::TurnWithCrate() {
    CarryableC* crate = HeldCrate();
    if (animator_ == nullptr || crate == nullptr) {
        return;
    }
    // Whatever state isn't the push state turns into push, not just pull. The state is read again
    // on the next line, so the crate is placed by what the animator shows after the change: from
    // push to pull, Reposition gets false.
    animator_->Change_State(animator_->GetCurrentState() == Push_AnimID ? Pull_AnimID : Push_AnimID, false);
    crate->Reposition(animator_->GetCurrentState() == Push_AnimID);
}

void PlayerC::StartWalkingWithCrate() {
    RestartPushSound();
    if (animator_ != nullptr) {
        animator_->Resume();
    }
    CarryableC* crate = HeldCrate();
    if (crate == nullptr) {
        return;
    }
    // Equal facings mean pushing, different ones pulling: flipped_ true with a grab facing of
    // false gives the pull animation and Reposition(false).
    const bool pushing = flipped_ == crate->GetGrabFacing();
    ChangeAnimation(pushing ? Push_AnimID : Pull_AnimID);
    crate->Reposition(pushing);
}

// The count is tested before it is raised, so starting from 0 the tenth call in a row is the first
// to stop the indication (9 > 8). Later calls repeat the stop until the count is set back.
void PlayerC::UpdateRayCrate() {
    if (rayCrateFrames_ > kRayCrateSteps) {
        if (CarryableC* crate = CrateOf(rayCrate_.Get())) {
            crate->StopIndicate();
        }
    }
    ++rayCrateFrames_;
}
