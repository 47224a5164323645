// Aiming and throwing: the dotted flight, the torso and arm displays, the throw delay and the
// number of throws left.
#include "gameplay/PlayerC.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundC.h"
#include "gameplay/ControllerC.h"
#include "gameplay/CreatorC.h"
#include "gameplay/PickupableC.h"
#include "render/AnimatorC.h"
#include "render/Graphics.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/TransformC.h"

namespace {

// The flight p(t) = (u.x t, u.y t - kGravityTerm t^2); dot i is drawn at t = kDotTimeStep * i.
constexpr float kGravityTerm = 0.024525f;
// Dot 0 sits at the launch point, dot 2 at t = 0.6.
constexpr float kDotTimeStep = 0.3f;
constexpr int kDotDrawOrder = 100;
const Vector2D kDotScale(0.1f, 0.1f);

// Turns counterclockwise for positive angles: (1, 0) by a quarter turn gives (0, 1).
Vector2D Rotated(const Vector2D& v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return Vector2D(v.x * c - v.y * s, v.x * s + v.y * c);
}

void DestroyEntity(EntityHandle& handle) {
    if (Entity* entity = handle.Get()) {
        entity->Destroy();
    }
    handle = EntityHandle();
}

} // namespace

void PlayerC::SetUpAimDots() {
    // The vector gets its full size before the loop, because the view is handed the address of
    // each dot; resizing it later would move the dots.
    aimDots_.assign(kAimDots, Mesh(1.0f, 1.0f, ""));
    for (Mesh& dot : aimDots_) {
        dot.SetDrawOrder(kDotDrawOrder);
        dot.SetTexture(Dot_Texture);
        dot.SetScale(kDotScale);
        if (Graphics* graphics = Graphics::Current()) {
            graphics->AddToView(&dot);
        }
        dot.Hide();
    }
}

// Moves the animation ids on to the armed set. A second call would move them again, past that set,
// which is why Replenish_Resource checks Is_Armed first.
void PlayerC::ArmAnimations() {
    ++Idle_AnimID;
    ++Walk_AnimID;
    ++CrouchIdle_AnimID;
    ++CrouchWalk_AnimID;
    ++Pull_AnimID;
    ++Push_AnimID;
    TorsoIdle_AnimID += 2;
    ++TorsoThrow_AnimID;
}

bool PlayerC::HasSomethingToThrow() const { return held_.Get() != nullptr || resourceCount_ > 0 || God_Mode; }

bool PlayerC::MayAim() const { return HasSomethingToThrow() && !carrying_ && !inSpot_; }

int PlayerC::IdlePose() const { return crouched_ ? CrouchIdle_AnimID : Idle_AnimID; }

// Cancelling with the right button sets aimCancelled_, which keeps a still pressed left button
// from aiming again on the next step. HandleThrowInput lifts it when the left button is released.
void PlayerC::HandleAimInput() {
    if (controller_->IsHeld(ControllerC::LeftClick) && !throwTimer_.IsRunning() && !aimCancelled_ && MayAim()) {
        Aim(nullptr);
    }
    if (controller_->IsReleased(ControllerC::RightClick) && aiming_) {
        StopAiming();
        aimCancelled_ = true;
        if (animator_ != nullptr) {
            animator_->Change_State(IdlePose(), true);
        }
    }
}

void PlayerC::HandleThrowInput() {
    const bool released = controller_->IsReleased(ControllerC::LeftClick);
    if (released && !throwTimer_.IsRunning() && !aimCancelled_ && aiming_) {
        const bool holdsPickup = held_.Get() != nullptr && !carrying_;
        // A held pickup is thrown first and needs no resource; empty hands need one, or God_Mode.
        // A carried crate also fills held_ but passes neither test.
        if (holdsPickup || (held_.Get() == nullptr && (resourceCount_ > 0 || God_Mode))) {
            StartThrow();
        }
    } else if (released && aimCancelled_) {
        aimCancelled_ = false;
    }
}

void PlayerC::HandleGamePadAim() {
    if (!controller_->IsConnected()) {
        return;
    }
    if (controller_->IsRightStickMoved() && MayAim()) {
        Aim(nullptr);
        return;
    }
    // Also covers the stick returning to its centre. The left button is checked so that a
    // connected gamepad does not end an aim made with the mouse.
    if (!controller_->IsHeld(ControllerC::LeftClick) && aiming_) {
        StopAiming();
        if (animator_ != nullptr) {
            animator_->Change_State(IdlePose(), true);
        }
    }
}

// Starts the delay; the object itself leaves in ReleaseThrow, with the throwVelocity_ computed
// here. Aim has to come before DisableControls, since it does nothing while the controls are off
// and would leave the angle at 0.
void PlayerC::StartThrow() {
    float angle = 0.0f;
    Aim(&angle);
    // The delay shrinks as the angle grows. With a delay of 0.5, a range of 0.2 and angles from 0
    // to 1, an angle of 0.5 gives 0.5 - 0.5 * 0.2 / 1 = 0.4. The angle is not clamped, so one
    // outside the limits goes beyond the range.
    throwTimer_.SetDuration(Throw_Delay -
                            (angle - Min_Throw_Angle) * Throw_DelayRange / (Max_Throw_Angle - Min_Throw_Angle));
    throwTimer_.Start();
    DisableControls();
    if (animator_ != nullptr) {
        animator_->Change_State(Throw_AnimID, false);
        animator_->Stop_Loop();
        animator_->SetOnFinish([this] { EnableControls(); });
    }
    if (held_.Get() == nullptr && resourceCount_ > 0) {
        --resourceCount_;
    }
    Entity* torso = torsoDisplay_.Get();
    Entity* arm = armDisplay_.Get();
    if (torso != nullptr && arm != nullptr) {
        if (AnimatorC* torsoAnimator = torso->GetComponent<AnimatorC>()) {
            torsoAnimator->Change_State(TorsoThrow_AnimID, false);
        }
        if (AnimatorC* armAnimator = arm->GetComponent<AnimatorC>()) {
            armAnimator->Resume();
        }
    }
    // Comes after the timer has started: StopAiming then hides the dots but keeps the torso and
    // arm displays for the throw animation.
    StopAiming();
}

Vector2D PlayerC::AimVector(bool& aimRight) const {
    const Vector2D position = GetPosition();
    if (controller_->IsRightStickMoved()) {
        const Vector2D stick = controller_->GetRightStick();
        // The direction is scaled by each stick component again, so a small tilt throws gently. At
        // strength 10, a stick at (0.6, 0.8) gives (6, 8) and then (3.6, 6.4).
        Vector2D v = Vec2Normalize(stick) * Throw_Strength;
        v.x *= std::fabs(stick.x);
        v.y *= std::fabs(stick.y);
        aimRight = controller_->IsRightStick(ControllerC::Right);
        return v;
    }
    const Vector2D cursor = controller_->GetCursorWorldPosition();
    // The throw offset is mirrored when the cursor is to the player's left, so the vector starts
    // at the hand on that side.
    const Vector2D origin =
        position + (position.x > cursor.x ? Vector2D(-Throw_Offset.x, Throw_Offset.y) : Throw_Offset);
    Vector2D v = cursor - origin;
    if (Vec2Length(v) >= Throw_Strength) {
        v = Vec2Normalize(v) * Throw_Strength;
    }
    aimRight = cursor.x - position.x >= 0.0f;
    return v;
}

// Recomputes the whole aim on each call: facing, flight, dots and displays. The optional result is
// the unsigned angle from the horizontal, so a throw 30 degrees up and one 30 degrees down report
// the same value.
void PlayerC::Aim(float* angleOut) {
    if (!controlsEnabled_) {
        return;
    }
    bool aimRight = true;
    Vector2D v = AimVector(aimRight);
    const bool facingLeft = mesh_ != nullptr ? mesh_->IsFacingLeft() : flipped_;
    // The product is negative only when aim and facing disagree: aiming right (1) while facing
    // left (-1) gives -1 and turns the player.
    if ((aimRight ? 1.0f : -1.0f) * (facingLeft ? -1.0f : 1.0f) < 0.0f) {
        flipped_ = !flipped_;
    }
    SetFacing(flipped_);
    const float side = flipped_ ? -1.0f : 1.0f;
    v.x = side * std::clamp(std::fabs(v.x), Min_Throw_Dist, Max_Throw_Dist);
    // Solved so that the flight passes through v at t = Aim_Dist. With Aim_Dist 10 and v = (5, 2),
    // the velocity is (0.5, 0.44525); at t = 10 that gives x = 5 and y = 4.4525 - 2.4525 = 2.
    throwVelocity_ = Vector2D(v.x / Aim_Dist, (Aim_Dist * kGravityTerm * Aim_Dist + v.y) / Aim_Dist);
    // Rounding can push the product of two unit vectors just past 1, where acos would return NaN.
    const float cosine = std::clamp(Vec2DotProduct(Vec2Normalize(throwVelocity_), Vector2D(side, 0.0f)), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (angleOut != nullptr) {
        *angleOut = angle;
    }
    const float displayAngle = flipped_ ? Angle_Offset - angle : angle - Angle_Offset;
    launchOffset_ = Rotated(Vector2D(side * Throw_Offset.x, Throw_Offset.y), displayAngle);
    // Called before aiming_ is set, because PlaceAimDots shows the dots only while it is still
    // false.
    PlaceAimDots();
    if (animator_ != nullptr && (!aiming_ || animator_->GetCurrentState() != Throw2_AnimID)) {
        animator_->Change_State(Throw2_AnimID, false);
        animator_->Pause();
    }
    // Taken before aiming_ changes, or the displays below would never be created.
    const bool firstStep = !aiming_;
    aiming_ = true;
    if (torsoDisplay_.Get() == nullptr && armDisplay_.Get() == nullptr) {
        // Made once per aim: a template the creator lacks is not asked for again every step.
        if (firstStep) {
            CreateAimDisplays();
        }
        return;
    }
    PoseAimDisplay(torsoDisplay_.Get(), displayAngle, 0);
    // The arm is drawn one order below the player's mesh, the torso at the same order.
    PoseAimDisplay(armDisplay_.Get(), displayAngle, -1);
}

void PlayerC::PlaceAimDots() {
    const Vector2D start = GetPosition() + launchOffset_;
    for (std::size_t i = 0; i < aimDots_.size(); ++i) {
        const float t = kDotTimeStep * static_cast<float>(i);
        aimDots_[i].SetPosition(start + Vector2D(throwVelocity_.x * t, throwVelocity_.y * t - kGravityTerm * t * t));
        if (!aiming_) {
            aimDots_[i].Show();
        }
    }
}

void PlayerC::CreateAimDisplays() {
    if (creator_ == nullptr) {
        return;
    }
    if (Entity* torso = creator_->CreateObject(Throw_Prefab_ID)) {
        torsoDisplay_ = torso->Handle();
        if (AnimatorC* animator = torso->GetComponent<AnimatorC>()) {
            animator->SetDefaultState(TorsoIdle_AnimID);
        }
        // Both displays are placed from this one base position, so the arm's own starting position
        // is not used.
        displayBase_ = torso->GetTransform().position;
    }
    if (Entity* arm = creator_->CreateObject(ThrowArm_Prefab_ID)) {
        armDisplay_ = arm->Handle();
    }
}

void PlayerC::PoseAimDisplay(Entity* display, float displayAngle, int drawOrderShift) {
    MeshC* displayMesh = display != nullptr ? display->GetComponent<MeshC>() : nullptr;
    if (displayMesh == nullptr) {
        return;
    }
    displayMesh->SetFacingLeft(!flipped_);
    displayMesh->GetMesh().SetRotation(displayAngle);
    if (mesh_ != nullptr) {
        displayMesh->GetMesh().SetDrawOrder(mesh_->GetMesh().drawOrder + drawOrderShift);
    }
    const float pivotSide = flipped_ ? 1.0f : -1.0f;
    const float offsetScale = flipped_ ? 1.0f : -2.0f;
    const Vector2D ownOffset = displayMesh->GetOffset();
    // Built from displayBase_ each time and not from the last position, so repeated calls do not
    // add up. The pivot offset is turned by the same angle as the mesh.
    display->GetTransform().position = displayBase_ +
                                       Rotated(Vector2D(pivotSide * Pivot_Offset.x, Pivot_Offset.y), displayAngle) +
                                       Vector2D(ownOffset.x * offsetScale, ownOffset.y);
}

void PlayerC::StopAiming() {
    if (!aiming_) {
        return;
    }
    for (Mesh& dot : aimDots_) {
        dot.Hide();
    }
    aiming_ = false;
    // During the throw delay the displays are still needed, so they stay.
    if (!throwTimer_.IsRunning()) {
        DestroyAimDisplays();
    }
}

void PlayerC::DestroyAimDisplays() {
    if (torsoDisplay_.Get() != nullptr && armDisplay_.Get() != nullptr) {
        DestroyEntity(torsoDisplay_);
        DestroyEntity(armDisplay_);
    }
}

// Empty hands get a new object first, taken through TakeItem so that it then follows the same path
// as a held one; spawned tells Throw which case it is.
void PlayerC::ReleaseThrow() {
    bool spawned = false;
    if (held_.Get() == nullptr && creator_ != nullptr) {
        if (Entity* object = creator_->CreateObject(0)) {
            TakeItem(*object);
            spawned = true;
        }
    }
    if (Entity* held = held_.Get()) {
        if (PickupableC* pickup = held->GetComponent<PickupableC>()) {
            pickup->Throw(throwVelocity_, spawned);
        }
    }
    PlaySound(Throw_SoundID);
    // Cleared only after Throw, which reaches the pickup through this handle.
    held_ = EntityHandle();
    if (animator_ != nullptr) {
        const bool low = crouched_ || inCover_;
        // Decided by the input at this moment, so a player already pressing a direction goes
        // straight into the matching walk.
        animator_->PlayOnceThen(HasWalkInput() ? (low ? CrouchWalk_AnimID : Walk_AnimID)
                                               : (low ? CrouchIdle_AnimID : Idle_AnimID));
    }
}

void PlayerC::Replenish_Resource() {
    // Fills up to the limit whatever was left; it does not add to the count.
    resourceCount_ = Resource_Limit;
    if (!Is_Armed) {
        ArmAnimations();
        Is_Armed = true;
        if (animator_ != nullptr) {
            animator_->SetPersistentState(Throw_AnimID);
        }
    }
    if (controlsEnabled_) {
        DisableControls();
        EnableControls();
    }
}
