// Walking, turning and the player's rays.
#include "gameplay/PlayerC.h"

#include "audio/SoundC.h"
#include "gameplay/CarryableC.h"
#include "gameplay/ControllerC.h"
#include "physics/RigidBodyC.h"
#include "render/AnimatorC.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/TransformC.h"

namespace {

constexpr float kStopDivisor = 16.0f;
const Vector3 kFootRayColour(0.5f, 1.0f, 1.0f);
const Vector3 kForwardRayColour(1.0f, 1.0f, 0.0f);

bool LeftHeld(const ControllerC& controller) {
    return controller.IsHeld(ControllerC::Left) || controller.IsLeftStick(ControllerC::Left);
}

bool RightHeld(const ControllerC& controller) {
    return controller.IsHeld(ControllerC::Right) || controller.IsLeftStick(ControllerC::Right);
}

} // namespace

bool PlayerC::HasWalkInput() const { return LeftHeld(*controller_) || RightHeld(*controller_); }

// The direction comes from flipped_ and not from the controller, which lets the walks to
// characters and pickups use it while the controls are disabled. A blocked crate reduces the force
// to zero.
void PlayerC::AddWalkingForce(float dt) {
    const float speed = crouched_ || carrying_ ? Crouch_Speed : Walk_Speed;
    const CarryableC* crate = HeldCrate();
    const float factor = crate != nullptr && crate->IsBlocked() ? 0.0f : 1.0f;
    const float sign = flipped_ ? -1.0f : 1.0f;
    body_->AddForce(Vector2D(speed * dt * factor * sign, 0.0f));
}

// The order matters: HandleThrowInput must see the released button before HandleGamePadAim, which
// would otherwise end the aim first and lose the throw.
void PlayerC::HandleInput(float dt) {
    HandleWalking(dt);
    HandleAimInput();
    if (!HandleInteractionInput()) {
        return;
    }
    HandleThrowInput();
    HandleGamePadAim();
}

void PlayerC::HandleWalking(float dt) {
    if (!HasWalkInput() || aiming_) {
        if (walking_ && !inSpot_) {
            StopWalking();
        }
        return;
    }
    if (inSpot_) {
        return;
    }
    if (!walking_) {
        // From standing, left wins if both directions are held.
        flipped_ = LeftHeld(*controller_);
    } else if (flipped_ ? !LeftHeld(*controller_) : !RightHeld(*controller_)) {
        flipped_ = !flipped_;
        if (carrying_) {
            TurnWithCrate();
        }
    }
    AddWalkingForce(dt);
    // With a crate, the facing is not set from the walking direction; a change of direction goes
    // through TurnWithCrate above.
    if (!carrying_) {
        SetFacing(flipped_);
    }
    if (!walking_) {
        walking_ = true;
        StartWalking();
    }
}

// Cover is tested before crouching, so a player who is both gets the cover animation.
void PlayerC::StartWalking() {
    if (carrying_) {
        StartWalkingWithCrate();
    } else if (inCover_) {
        ChangeAnimation(HideWalk_AnimID);
        StartCrouchWalkSound();
    } else if (crouched_) {
        ChangeAnimation(CrouchWalk_AnimID);
        StartCrouchWalkSound();
    } else {
        ChangeAnimation(Walk_AnimID);
        StartWalkSound();
    }
}

void PlayerC::StopWalking() {
    // Leaves a sixteenth of the speed, for example 4 becomes 0.25, so the player stops almost at
    // once.
    body_->SetVelocity(body_->Velocity / kStopDivisor);
    walking_ = false;
    if (carrying_) {
        if (animator_ != nullptr) {
            animator_->Pause();
        }
    } else {
        ChangeAnimation(inCover_ || crouched_ ? CrouchIdle_AnimID : Idle_AnimID);
    }
    StopWalkSound();
    StopCrouchWalkSound();
    StopLoop(Push_SoundID);
}

// The foot rays start at the lower edge, 40% of the width to each side: a 1 by 2 hitbox at the
// origin gives (-0.4, -1) and (0.4, -1). Both take the first ray's direction. The forward ray uses
// bodySize_ instead of the current hitbox and starts near the feet.
void PlayerC::UpdateRays() {
    const Vector2D size = body_->GetHitboxSize();
    const Vector2D p = GetPosition();
    const Vector2D direction = footRays_[0].direction;
    footRays_[0] = Ray(Vector2D(p.x - 0.4f * size.x, p.y - 0.5f * size.y), direction);
    footRays_[1] = Ray(Vector2D(p.x + 0.4f * size.x, p.y - 0.5f * size.y), direction);
    const float side = flipped_ ? -1.0f : 1.0f;
    forwardRay_.direction = Vector2D(side * Raycast_Dist, 0.0f);
    forwardRay_.offset = Vector2D(side * 0.5f * bodySize_.x, -0.45f * bodySize_.y);
}

void PlayerC::DebugDrawRays() const {
    for (const Ray& ray : footRays_) {
        ray.DebugDraw(kFootRayColour);
    }
    forwardRay_.DebugDraw(kForwardRayColour);
}
