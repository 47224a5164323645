/*
 * Sets the player up, advances it each frame and carries out crouching, turning, loss of control
 * and death. Update works in a fixed order: talking may end the frame early, then come timers and
 * input, then rays and their hits, and last cheats, light and breathing. The flags for walking,
 * crouching, carrying, cover and hiding spot are shared state from which the methods pick
 * animations and looping sounds. A body and a controller are required, while the small helpers for
 * mesh, sound and animator do nothing when theirs is absent. Kill replaces the player's sprite
 * with a spawned death object.
 */
#include "gameplay/PlayerC.h"

#include <cmath>

#include "audio/SoundC.h"
#include "core/GlobalState.h"
#include "core/Model.h"
#include "gameplay/ControllerC.h"
#include "gameplay/CreatorC.h"
#include "physics/RigidBodyC.h"
#include "render/AnimatorC.h"
#include "render/Camera.h"
#include "render/CurrentCamera.h"
#include "render/LightC.h"
#include "render/MeshC.h"
#include "render/ShadowC.h"
#include "world/Entity.h"
#include "world/TransformC.h"

namespace {

// A screen fade shows while the current camera's overlay is not fully transparent.
bool IsScreenFading() {
    const Camera* camera = CurrentCamera();
    return camera != nullptr && camera->frameMesh.tint.w != 0.0f;
}

} // namespace

PlayerC::PlayerC() {
    RegisterFields();
    AddFunction("Replenish_Resource", &PlayerC::Replenish_Resource);
    AddFunction("Set_Location", &PlayerC::Set_Location);
    AddFunction("Drop_Item", &PlayerC::Drop_Item);
    AddFunction("Play_Walk", &PlayerC::Play_Walk);
    AddFunction("Stop_Walk", &PlayerC::Stop_Walk);
    // The function name Toggle_Breath calls Switch_Breath_On; the field of the same name is the
    // switch that Update tests.
    AddFunction("Toggle_Breath", &PlayerC::Switch_Breath_On);
    AddFunction("Player_Death", &PlayerC::Player_Death);
    AddLink(&mesh_, true);
    AddLink(&body_, true);
    AddLink(&animator_, true);
    AddLink(&transform_, true);
    AddLink(&controller_, true);
    AddLink(&sound_, true);
    AddLink(&creator_, true);
    AddLink(&shadow_, true);
}

PlayerC::~PlayerC() {
    // The body keeps a pointer to the forward ray; it may outlive this component on the entity.
    if (body_ != nullptr && GetOwner() != nullptr && GetOwner()->GetComponent<RigidBodyC>() == body_) {
        body_->RemoveRay(&forwardRay_);
    }
}

void PlayerC::RegisterFields() {
    AddField("Dot_Texture", &Dot_Texture, "");
    AddField("Walk_Speed", &Walk_Speed, "");
    AddField("Crouch_Speed", &Crouch_Speed, "");
    AddField("Throw_Strength", &Throw_Strength, "");
    AddField("God_Mode", &God_Mode, "");
    AddField("Start_Flipped", &Start_Flipped, "");
    AddField("Is_Armed", &Is_Armed, "");
    AddField("Crouch_Scale", &Crouch_Scale, "");
    AddField("Crouch_Offset", &Crouch_Offset, "");
    AddField("Resource_Limit", &Resource_Limit, "");
    AddField("Death_Events", &Death_Events, "");
    AddField("Walk_SoundID", &Walk_SoundID, "");
    AddField("Push_SoundID", &Push_SoundID, "");
    AddField("Crouch_SoundID", &Crouch_SoundID, "");
    AddField("Hurt_SoundID", &Hurt_SoundID, "");
    AddField("Throw_SoundID", &Throw_SoundID, "");
    AddField("Interact_SoundID", &Interact_SoundID, "");
    AddField("Pickup_SoundID", &Pickup_SoundID, "");
    AddField("CrouchWalk_SoundID", &CrouchWalk_SoundID, "");
    AddField("Idle_AnimID", &Idle_AnimID, "");
    AddField("Walk_AnimID", &Walk_AnimID, "");
    AddField("Push_AnimID", &Push_AnimID, "");
    AddField("Pull_AnimID", &Pull_AnimID, "");
    AddField("CrouchIdle_AnimID", &CrouchIdle_AnimID, "");
    AddField("CrouchWalk_AnimID", &CrouchWalk_AnimID, "");
    AddField("Death_AnimID", &Death_AnimID, "");
    AddField("HideIdle_AnimID", &HideIdle_AnimID, "");
    AddField("HideWalk_AnimID", &HideWalk_AnimID, "");
    AddField("Throw_AnimID", &Throw_AnimID, "");
    AddField("Throw2_AnimID", &Throw2_AnimID, "");
    AddField("TorsoIdle_AnimID", &TorsoIdle_AnimID, "");
    AddField("TorsoThrow_AnimID", &TorsoThrow_AnimID, "");
    AddField("Start_Events", &Start_Events, "");
    AddField("Throw_Delay", &Throw_Delay, "");
    AddField("Throw_DelayRange", &Throw_DelayRange, "");
    AddField("Min_Throw_Angle", &Min_Throw_Angle, "");
    AddField("Max_Throw_Angle", &Max_Throw_Angle, "");
    AddField("Throw_Offset", &Throw_Offset, "");
    AddField("Angle_Offset", &Angle_Offset, "");
    AddField("Pivot_Offset", &Pivot_Offset, "");
    AddField("Aim_Dist", &Aim_Dist, "Vertical distance of the aiming.");
    AddField("Max_Throw_Dist", &Max_Throw_Dist, "");
    AddField("Min_Throw_Dist", &Min_Throw_Dist, "");
    AddField("Walk_Footsteps", &Walk_Footsteps, "");
    AddField("Crouch_Footsteps", &Crouch_Footsteps, "");
    AddField("Walk_Footstep_Interval", &Walk_Footstep_Interval, "");
    AddField("Crouch_Footstep_Interval", &Crouch_Footstep_Interval, "");
    AddField("Death_Prefab_ID", &Death_Prefab_ID, "");
    AddField("Hide_Prefab_ID", &Hide_Prefab_ID, "");
    AddField("Throw_Prefab_ID", &Throw_Prefab_ID, "");
    AddField("ThrowArm_Prefab_ID", &ThrowArm_Prefab_ID, "");
    AddField("Pickup_Events", &Pickup_Events, "");
    AddField("Footstep_Events", &Footstep_Events, "");
    AddField("Toggle_Breath", &Toggle_Breath, "");
    AddField("Low_Breath_Loop", &Low_Breath_Loop, "");
    AddField("Low_Breath_End", &Low_Breath_End, "");
    AddField("High_Breath_Loop", &High_Breath_Loop, "");
    AddField("High_Breath_End", &High_Breath_End, "");
    AddField("Breath_Range", &Breath_Range, "");
    AddField("Raycast_Dist", &Raycast_Dist, "");
    AddField("Pickup_Offset", &Pickup_Offset, "");
}

void PlayerC::Initialize() {
    // Without a body or a controller there is nothing to move or to read; the links have logged it.
    if (!HasBodyAndController()) {
        SetDisabled(true);
        return;
    }
    body_->HasGravity = true;
    // The body is initialised before its hitbox is read below, as bodySize_ decides where the
    // forward ray starts.
    body_->Initialize();
    SetUpAimDots();
    bodySize_ = body_->GetHitboxSize();
    for (Ray& ray : footRays_) {
        // Foot rays point straight down; the vector's length is the reach of the ray.
        ray.direction = Vector2D(0.0f, -Raycast_Dist);
    }
    // Starts at the side edge and just above the feet: for a body 1 wide and 2 high the offset is
    // (0.5, -0.9), with the bottom edge at -1.
    forwardRay_.offset = Vector2D(0.5f * bodySize_.x, -0.45f * bodySize_.y);
    // Removed before it is added, so a repeated Initialize leaves the ray on the body once.
    body_->RemoveRay(&forwardRay_);
    body_->AddRay(&forwardRay_);
    // Taken before Start_Events run, so a speed those events change does not become the saved one.
    savedWalkSpeed_ = Walk_Speed;
    savedCrouchSpeed_ = Crouch_Speed;
    RunEvents(Start_Events);
    if (Start_Flipped) {
        flipped_ = !flipped_;
        SetFacing(flipped_);
    }
    if (Is_Armed) {
        ArmAnimations();
    }
    // ReleaseThrow runs from the timer, Throw_Delay after the timer is started, and not directly
    // from the input.
    throwTimer_.Set(Throw_Delay, [this] { ReleaseThrow(); });
    if (animator_ != nullptr) {
        animator_->SetPersistentState(Throw_AnimID);
    }
    // Two timers play the same footsteps. This one ticks only while the controls are on;
    // walkEventTimer_ ticks without them too, so steps can sound while the player has no control.
    footstepTimer_.Set(Walk_Footstep_Interval, [this] { PlayFootstep(); });
    walkEventTimer_.Set(Walk_Footstep_Interval, [this] { PlayFootstep(); });
}

void PlayerC::Update(float dt) {
    // Also when an event switched a player without them back on.
    if (!HasBodyAndController() || !UpdateTalk(dt)) {
        return;
    }
    // Nothing from here on runs while UpdateTalk returns false, so the throw and footstep timers
    // stand still as well.
    UpdateWalkToPickup(dt);
    throwTimer_.Tick(dt);
    if (controlsEnabled_) {
        HandleInput(dt);
        ReadCheatKeys();
        footstepTimer_.Tick(dt);
    }
    walkEventTimer_.Tick(dt);
    UpdateRays();
    // Follows UpdateRays; the hits are taken from the ray and handled once per update.
    ProcessForwardHits(forwardRay_.TakeHits());
    DebugDrawRays();
    // Cleared after the forward hits are handled. Clearing it sooner would lose a value set by
    // this update's input before ProcessForwardHits runs.
    interacted_ = false;
    ProcessCheats();
    UpdateRayCrate();
    UpdateLight();
    if (Toggle_Breath) {
        UpdateBreathing();
    }
}

void PlayerC::UpdateLight() {
    // The light may have been destroyed, lost its component or been turned off since it was
    // recorded; in each case the player stops counting as lit and the handle is dropped.
    if (lit_ && (GetCurrentLight() == nullptr || !GetCurrentLight()->IsTurnedOn())) {
        lit_ = false;
        currentLight_ = EntityHandle();
    }
}

LightC* PlayerC::GetCurrentLight() const {
    Entity* light = currentLight_.Get();
    return light != nullptr ? light->GetComponent<LightC>() : nullptr;
}

Vector2D PlayerC::GetPosition() const { return GetOwner()->GetTransform().position; }

// Prefers the physics body's position to the transform's, which serves as the fallback.
Vector2D PlayerC::GetBodyPosition() const { return body_ != nullptr ? body_->Position : GetPosition(); }

Vector2D PlayerC::GetHalfSize() const {
    if (mesh_ == nullptr) {
        return Vector2D();
    }
    const Vector2D scale = mesh_->GetMesh().GetScale();
    // The x scale can be negative, and fabs keeps the half width positive: a scale of -2 gives one
    // full TileWidth.
    return Vector2D(std::fabs(scale.x) * Mesh::TileWidth * 0.5f, scale.y * Mesh::TileHeight * 0.5f);
}

void PlayerC::SetBodyPosition(const Vector2D& position) {
    if (body_ != nullptr) {
        body_->SetPosition(position);
    }
}

void PlayerC::ChangeAnimation(int state) {
    if (animator_ != nullptr) {
        animator_->Change_State(state, false);
    }
}

void PlayerC::SetFacing(bool left) {
    if (mesh_ != nullptr) {
        mesh_->SetFacingLeft(left);
    }
}

void PlayerC::PlaySound(int index) {
    if (sound_ != nullptr) {
        sound_->PlaySFX(index);
    }
}

void PlayerC::StartLoop(int index) {
    if (sound_ != nullptr) {
        sound_->PlayLSFX(index, false);
    }
}

void PlayerC::StopLoop(int index) {
    if (sound_ != nullptr) {
        sound_->StopLSFX(index);
    }
}

void PlayerC::Crouch() {
    if (crouched_) {
        return;
    }
    crouched_ = true;
    // Both walking loops are stopped first, so that the walking branch below starts from silence
    // and no standing footsteps run on under the crouch.
    StopWalkSound();
    StopCrouchWalkSound();
    PlaySound(Crouch_SoundID);
    if (walking_) {
        // A hiding spot has its own pair of crouched animations; the sound is the same in both
        // cases.
        ChangeAnimation(inSpot_ ? HideWalk_AnimID : CrouchWalk_AnimID);
        StartCrouchWalkSound();
    } else {
        ChangeAnimation(inSpot_ ? HideIdle_AnimID : CrouchIdle_AnimID);
    }
}

void PlayerC::Uncrouch() {
    if (!crouched_) {
        return;
    }
    crouched_ = false;
    StandUpAnimation();
}

void PlayerC::StandUpAnimation() {
    // A carrying player keeps the current animation, and no walking sound is started either.
    if (carrying_) {
        return;
    }
    if (walking_) {
        ChangeAnimation(Walk_AnimID);
        StartWalkSound();
    } else {
        ChangeAnimation(Idle_AnimID);
    }
}

void PlayerC::Flip() {
    flipped_ = !flipped_;
    SetFacing(flipped_);
}

void PlayerC::DisableControls() {
    controlsEnabled_ = false;
    // Only a walking player needs a new pose; one standing still already shows an idle animation.
    // Carrying is handled separately below.
    if (walking_ && !carrying_) {
        walking_ = false;
        // While a throw waits for its release, its animation must not be replaced by an idle one.
        if (!throwTimer_.IsRunning()) {
            // Cover together with a spot gives the hiding pose, cover or crouching alone the
            // crouched one. A spot without cover and without crouching falls through to the plain
            // idle.
            ChangeAnimation(inCover_ && inSpot_ ? HideIdle_AnimID
                            : inCover_ || crouched_ ? CrouchIdle_AnimID
                                                    : Idle_AnimID);
        }
    }
    // While carrying, the animation is frozen in its present pose instead of changed, and the body
    // is halted so that it does not slide on.
    if (carrying_) {
        if (body_ != nullptr) {
            body_->ClearVelocity();
        }
        if (animator_ != nullptr) {
            animator_->Pause();
        }
        walking_ = false;
    }
    // Stopped whatever the state was, since with the controls off no input would end these loops.
    StopWalkSound();
    StopCrouchWalkSound();
    StopLoop(Push_SoundID);
}

void PlayerC::EnableControls() {
    controlsEnabled_ = true;
    DestroyAimDisplays();
}

void PlayerC::Player_Death() {
    // The hidden test belongs to this event function alone: Kill does not make it, so a direct
    // call also kills a hidden player.
    if (!IsHidden() && !dead_) {
        Kill(nullptr);
    }
}

void PlayerC::Kill(Entity* killer) {
    // A call during a screen fade is dropped before anything changes, so dead_ stays false and a
    // later call can still kill.
    if (dead_ || IsScreenFading()) {
        return;
    }
    StopAiming();
    Model::Instance()->GetGlobalState().restartMusic = true;
    dead_ = true;
    // With God_Mode the aim is dropped, the music restart requested and dead_ set, but the player
    // keeps its controls and sprite and no death object appears.
    if (God_Mode) {
        return;
    }
    controlsEnabled_ = false;
    if (sound_ != nullptr) {
        // Must precede the hurt sound, which it would otherwise cut off.
        sound_->StopSounds(true);
    }
    PlaySound(Hurt_SoundID);
    if (mesh_ != nullptr) {
        mesh_->Disable_Mesh();
    }
    if (shadow_ != nullptr) {
        shadow_->GetMesh().Hide();
    }
    Entity* object = creator_ != nullptr ? creator_->CreateObject(Death_Prefab_ID) : nullptr;
    // Without a creator or a created object the death ends here, and Death_Events do not run.
    if (object == nullptr) {
        return;
    }
    PlaceDeathObject(*object, killer);
    RunEvents(Death_Events);
}

bool PlayerC::FacesKiller(const Entity& killer) const {
    const float killerX = killer.GetTransform().position.x;
    const float ownX = GetPosition().x;
    // Equal x counts as in front only when facing right. With the player at 2 and flipped, a
    // killer at 1 is faced and one at 2 is not.
    return flipped_ ? killerX < ownX : killerX >= ownX;
}

void PlayerC::PlaceDeathObject(Entity& object, const Entity* killer) {
    object.GetTransform().position = GetBodyPosition();
    // Player_Death passes no killer, which counts as not facing one.
    const bool facingKiller = killer != nullptr && FacesKiller(*killer);
    if (MeshC* mesh = object.GetComponent<MeshC>()) {
        mesh->SetFacingLeft(!flipped_);
        Vector2D offset = mesh->GetOffset();
        // Mirrors the sprite's offset for the side the player looks to, and once more when the
        // killer is in front. An offset of 0.3 becomes -0.3 for an unflipped player and 0.3 again
        // if that player faces the killer.
        offset.x *= flipped_ ? 1.0f : -1.0f;
        if (facingKiller) {
            offset.x = -offset.x;
        }
        mesh->SetOffset(offset);
    }
    if (AnimatorC* animator = object.GetComponent<AnimatorC>()) {
        // Default state 0 is for a killer in front, 1 for one behind or none.
        animator->SetDefaultState(facingKiller ? 0 : 1);
    }
}
