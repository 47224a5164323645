/*
 * Runs a side-to-side wanderer that can teleport to a noise or dash at a player. Update hands the
 * position to SkeletonAI, runs the step of the current state, then ticks four timers whose
 * callbacks change the state, turn the enemy or make it cry. A warp passes from Attract through
 * StepWarpOut, the warp_ timer's Jump and StepWarpIn back to wandering; a dash passes from
 * NoticePlayer through StartDash to StepAttack. The step methods and small helpers rely on their
 * entry point having checked Linked, and a non-empty event queue holds back noticing, warping and
 * resuming.
 */
#include "ai/EnemyDistort.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundC.h"
#include "core/EnumTable.h"
#include "core/Model.h"
#include "core/Random.h"
#include "gameplay/AlertC.h"
#include "gameplay/CreatorC.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "render/AnimatorC.h"
#include "render/Mesh.h"
#include "render/MeshC.h"
#include "world/Entity.h"

namespace {

constexpr float kAlertDelay = 0.5f;
constexpr float kDashTime = 0.5f;
constexpr float kAttackWait = 1.0f;
constexpr float kDashSpeed = 0.3f;
constexpr float kAfterimagePeriod = 0.1f;
constexpr float kAfterimageLifetime = 40.0f;
// Below this alpha a contact is ignored altogether, even for turning at an obstacle; at exactly
// 0.5 a touch still kills.
constexpr float kKillingAlpha = 0.5f;
const Vector4 kAfterimageOverlay(1.0f, 1.0f, 1.0f, 1.0f);

} // namespace

EnemyDistort::EnemyDistort() {
    AddField("Range", &Range, "");
    AddField("Min_Range", &Min_Range, "Minimum range required for it to teleport.");
    AddField("Warp_Time", &Warp_Time, "");
    AddField("Move_Time", &Move_Time, "");
    AddField("Move_Speed", &Move_Speed, "");
    AddField("Cooldown_Time", &Cooldown_Time, "");
    AddField("State1_AnimID", &State1_AnimID, "Animation for Wander");
    AddField("State2_AnimID", &State2_AnimID, "Animation for Warp-In");
    AddField("State3_AnimID", &State3_AnimID, "Animation for Warp-Out");
    AddField("Default_SoundID", &Default_SoundID, "Sound for default distortion");
    AddField("Warp_In_SoundID", &Warp_In_SoundID, "Warping in sound");
    AddField("Alert_SoundID", &Alert_SoundID, "Sound when the AI is alerted");
    AddField("Stun_Duration", &Stun_Duration, "");
    AddField("Disable_Duration", &Disable_Duration, "");
    AddField("Flash_Interval", &Flash_Interval, "");
    AddField("Cry_Interval_Max", &Cry_Interval_Max, "Set the max range that goes from min - <max>");
    AddField("Cry_Interval_Min", &Cry_Interval_Min, "Set the min range that goes from <min> - max");
    AddField("Warp_In", &Warp_In, "");
    AddField("Warp_Out", &Warp_Out, "");
    AddField("Attack_Range", &Attack_Range, "");
    AddField("Cry_Sounds", &Cry_Sounds, "The cry sounds to make (to be randomized)");
    AddFunction("Warp_To_Position", &EnemyDistort::Warp_To_Position);
    AddLink(&mesh_, true);
    AddLink(&animator_, true);
    AddLink(&sound_, true);
    AddLink(&body_, true);
    AddLink(&creator_, true);
    AddLink(&alert_, true);

    SetStates(EnumTable({{Wander, "Wander"},
                         {WarpIn, "Warp In"},
                         {WarpOut, "Warp Out"},
                         {Attack, "Attack"},
                         {AttackWait, "Attack Wait"},
                         {Alerted, "Alerted"}}));
}

EnemyDistort::~EnemyDistort() = default;

// creator_ is left out of the test because the methods here never dereference it.
bool EnemyDistort::Linked() const {
    return mesh_ != nullptr && animator_ != nullptr && sound_ != nullptr && body_ != nullptr && alert_ != nullptr;
}

// Gives the timers their callbacks before Update can tick them. Only cry_ is set again later, when
// ArmCry draws another interval.
void EnemyDistort::Initialize() {
    player_.Find(GetEntityList());
    warp_.Set(Warp_Time, [this] { Jump(); });
    turn_.Set(Move_Time, [this] { Turn(); });
    cooldown_.Set(Cooldown_Time, [this] { Enter(Wander); });
    cryInterval_ = RandomFloat(Cry_Interval_Min, Cry_Interval_Max);
    cry_.Set(cryInterval_, [this] { Cry(); });
    cry_.Start();
    cryArmed_ = true;
    if (sound_ != nullptr) {
        sound_->PlayLSFX(0, false);
    }
}

void EnemyDistort::Update(float dt) {
    if (!Linked()) {
        return;
    }
    SkeletonAI::Update(dt, body_->Position);
    // While disabled, the state step and the four timers stand still, so a warp or a cry under way
    // resumes where it stopped. SkeletonAI::Update above still runs.
    if (IsEnemyDisabled()) {
        flash_.Step(dt, Disable_Duration, mesh_);
        return;
    }
    switch (CurrentState()) {
    case Wander:
        StepWander();
        break;
    case WarpIn:
        StepWarpIn();
        break;
    case WarpOut:
        StepWarpOut();
        break;
    case Attack:
        StepAttack(dt);
        break;
    // Alerted and AttackWait have no step of their own: the one-shot timers added on entering them
    // lead on to the dash and back to Wander.
    default:
        break;
    }
    warp_.Tick(dt);
    turn_.Tick(dt);
    cooldown_.Tick(dt);
    cry_.Tick(dt);
}

void EnemyDistort::StepWander() {
    NoticePlayer();
    if (!turn_.IsRunning()) {
        turn_.Stop();
        turn_.Start();
    }
    // Alpha goes back to full after NoticePlayer has run, so an enemy that is partly faded on
    // entry cannot notice the player before the next step.
    mesh_->GetMesh().tint.w = 1.0f;
    Drift(Move_Speed);
    // Cry clears cryArmed_ and the next one is scheduled here, so after a cry in another state the
    // new interval starts counting on the return to Wander.
    if (!cryArmed_) {
        ArmCry();
    }
}

// A fully visible enemy notices a visible player strictly within Attack_Range on x, unless its
// own events are running.
void EnemyDistort::NoticePlayer() {
    const PlayerC* player = player_.Get();
    if (player == nullptr || Alpha() != 1.0f || player->IsHidden() || player->IsDead() || Busy()) {
        return;
    }
    const float x = X();
    const float playerX = player->GetBodyPosition().x;
    if (!(x - Attack_Range < playerX && playerX < x + Attack_Range)) {
        return;
    }
    alert_->ShowAlert();
    sound_->PlaySFX(Alert_SoundID);
    Enter(Alerted);
    AddOneShotTimer(kAlertDelay, [this] { StartDash(); });
    // Aims the dash at the player: with the enemy at 2.0 and the player at 1.995 it goes left.
    movingLeft_ = x > playerX;
    turn_.Stop();
}

void EnemyDistort::ArmCry() {
    cryInterval_ = RandomFloat(Cry_Interval_Min, Cry_Interval_Max);
    cry_.Stop();
    cry_.Set(cryInterval_, [this] { Cry(); });
    cry_.Start();
    cryArmed_ = true;
}

// Waits for the animation that Attract began, then starts the next one together with warp_.
// warping_ makes this happen once per warp: later steps return early until Jump changes the state.
void EnemyDistort::StepWarpOut() {
    if (!animator_->IsFinished() || warping_) {
        return;
    }
    animator_->Stop_Loop();
    animator_->Change_State(State2_AnimID, false);
    warping_ = true;
    warp_.Stop();
    warp_.Start();
    sound_->StopLSFX(Default_SoundID);
}

void EnemyDistort::StepWarpIn() {
    // The first step with no events left just lowers warping_, so wandering resumes one step later
    // at the earliest, once the mesh is visible and the animation has finished.
    if (warping_ && !Busy()) {
        warping_ = false;
        return;
    }
    if (mesh_->GetMesh().hidden || !animator_->IsFinished() || Busy()) {
        return;
    }
    animator_->Start_Loop();
    animator_->Change_State(State1_AnimID, false);
    sound_->PlayLSFX(Default_SoundID, false);
    cooldown_.Stop();
    cooldown_.Start();
    Enter(Wander);
}

void EnemyDistort::StepAttack(float dt) {
    // Starts at 0.5 and must fall below zero: with dt 0.04, twelve steps leave 0.02 and the
    // thirteenth ends the dash.
    attackTime_ -= dt;
    afterimageClock_ += dt;
    // With dt 0.04 the clock reads 0.04, 0.08, 0.12, so every third step leaves an image; the
    // excess is dropped by the reset.
    if (afterimageClock_ > kAfterimagePeriod) {
        if (Mesh* image = mesh_->AddAfterimage(kAfterimageLifetime)) {
            image->colorOverlay = kAfterimageOverlay;
            image->SetDrawOrder(mesh_->GetMesh().drawOrder - 1);
        }
        afterimageClock_ = 0.0f;
    }
    Drift(kDashSpeed);
    if (attackTime_ < 0.0f) {
        Enter(AttackWait);
        AddOneShotTimer(kAttackWait, [this] { Enter(Wander); });
    }
}

// Starts a warp if the enemy is fully visible, has no events running and the noise is at least
// Min_Range away on x.
void EnemyDistort::Attract(const Vector2D& position) {
    if (!Linked() || Alpha() < 1.0f || std::fabs(position.x - X()) < Min_Range || Busy()) {
        return;
    }
    animator_->Stop_Loop();
    animator_->Change_State(State2_AnimID, false);
    sound_->StopLSFX(Default_SoundID);
    // Keeps the enemy's own height: from (2, 0.5), a noise at (5, 3) gives (5, 0.5). It is stored
    // before the Warp_Out events run, so a call to Warp_To_Position from then on uses the new
    // target.
    warpTarget_ = Vector2D(position.x, body_->Position.y);
    Enter(WarpOut);
    RunEvents(Warp_Out);
}

void EnemyDistort::OnCollision(Entity* other) {
    if (!Linked() || other == nullptr || Alpha() < kKillingAlpha) {
        return;
    }
    // A hidden or dead player, or a touch while disabled, does not return here but goes on to the
    // obstacle test.
    if (PlayerC* player = other->GetComponent<PlayerC>()) {
        if (!player->IsHidden() && !player->IsDead() && !IsEnemyDisabled()) {
            player->Kill(GetOwner());
            return;
        }
    }
    // Drifts away from a blocking body it may collide with.
    const RigidBodyC* obstacle = other->GetComponent<RigidBodyC>();
    if (obstacle != nullptr && obstacle->Blocking &&
        Model::Instance()->GetPhysics().CanEntitiesCollide(GetOwner(), other)) {
        movingLeft_ = obstacle->Position.x - X() >= 0.0f;
    }
}

// Moves the body before the Warp_In events run, so they start with the enemy at its new place.
void EnemyDistort::Jump() {
    body_->SetPosition(warpTarget_);
    RunEvents(Warp_In);
    Enter(WarpIn);
}

// One chance in six to turn round.
void EnemyDistort::Turn() {
    if (RandomInt(0, 3) == 3) {
        movingLeft_ = !movingLeft_;
    }
}

// Entries 0 and 1 are the cries; a list of one cries its only entry.
void EnemyDistort::Cry() {
    const std::size_t pick = static_cast<std::size_t>(RandomInt(0, 1));
    // Tested before indexing, because size() - 1 would wrap round on an empty list.
    if (Cry_Sounds.empty()) {
        Model::Instance()->GetLogger().Log(true, 3, "NO CRY SOUND IN THE VECTOR!");
    } else {
        sound_->PlaySFX(Cry_Sounds[std::min(pick, Cry_Sounds.size() - 1)]);
    }
    // Cleared even if no sound was played, so StepWander draws a new interval either way.
    cryArmed_ = false;
}

void EnemyDistort::StartDash() {
    Enter(Attack);
    afterimageClock_ = 0.0f;
    attackTime_ = kDashTime;
}

// Registered as a callable function, so it checks the body itself instead of relying on Linked.
void EnemyDistort::Warp_To_Position() {
    if (body_ != nullptr) {
        body_->SetPosition(warpTarget_);
    }
}

// Needs body_, as Alpha needs mesh_; callers check Linked first.
float EnemyDistort::X() const { return body_->Position.x; }

float EnemyDistort::Alpha() const { return mesh_->GetMesh().tint.w; }

bool EnemyDistort::Busy() const { return GetOwner() != nullptr && GetOwner()->HasEvents(); }

void EnemyDistort::Enter(State state) {
    ResetStateTime();
    SetCurrentState(state);
}

// Vertical velocity is set to zero on each call, so the enemy is driven along x alone.
void EnemyDistort::Drift(float speed) { body_->SetVelocity(Vector2D(movingLeft_ ? -speed : speed, 0.0f)); }
