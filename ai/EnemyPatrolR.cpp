/*
 * Runs one patrolling enemy as a state machine. Update ticks the timers and then calls the step of
 * the current state, so a timer callback has already changed the flags the step reads in the same
 * frame. Enter is the common way into a state and clears entered_, which the steps use to tell
 * their first run from later ones. A leg between two route points is held in legStart_, legEnd_
 * and legDirection_; leaving it for an alert or attack ends in Linger, which sends the enemy back
 * to the leg's start with returning_ set. Initialize must run first, since it sets the timer
 * callbacks.
 */
#include "ai/EnemyPatrolR.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ai/RoutePoints.h"
#include "audio/SoundC.h"
#include "core/Vector4.h"
#include "gameplay/AlertC.h"
#include "gameplay/CreatorC.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "render/AnimatorC.h"
#include "render/Graphics.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

namespace {

constexpr float kAttackRecovery = 0.15f;
constexpr float kPostKillPause = 0.85f;
constexpr float kWatchdogFactor = 5.0f;
constexpr int kStandAnimation = 0;
constexpr int kWalkAnimation = 1;
constexpr int kWalkLoop = 0;
const Vector4 kRouteColor(0.0f, 1.0f, 0.0f, 1.0f);
constexpr float kRouteLineWidth = 2.5f;

const std::vector<StateSoundAction> kSoundActions{
    {"ATTACK", EnemyPatrolR::Attack},   {"IDLE", EnemyPatrolR::Idle},
    {"PATROL", EnemyPatrolR::Patrol},   {"ALERTED", EnemyPatrolR::Alert},
    {"INVESTIGATE", EnemyPatrolR::Investigate}, {"LINGER", EnemyPatrolR::Linger},
};

// (-1, 0) for a negative dx, else (1, 0).
Vector2D SideOf(float dx) { return Vector2D(dx < 0.0f ? -1.0f : 1.0f, 0.0f); }

} // namespace

// Static, so a turn made by one enemy's NextPoint call changes the direction the other instances
// read on their next call.
bool EnemyPatrolR::routeForward_ = true;

EnemyPatrolR::EnemyPatrolR() {
    AddField("Detection_Multipler", &Detection_Multipler, "Extra detection range for noises");
    AddField("Sound_Array", &Sound_Array,
             "<ACTION>-<AUDIO NUM>, List of actions corresponds to AI States (IN CAPS)");
    AddField("Patrol_Positions", &Patrol_Positions, "Positions to patrol");
    AddField("Attack_Speed", &Attack_Speed, "Our speed to pounce on");
    AddField("Attack_Range", &Attack_Range, "");
    AddField("Detection_Range", &Detection_Range, "");
    AddField("Linger_Duration", &Linger_Duration, "");
    AddField("Investigation_Duration", &Investigation_Duration, "");
    AddField("Patrol_Duration", &Patrol_Duration, "");
    AddField("Patrol_Speed", &Patrol_Speed, "");
    AddField("Investigation_Speed", &Investigation_Speed, "");
    AddField("Disable_Duration", &Disable_Duration, "");
    AddLink(&creator_, true);
    AddLink(&alert_, true);
    AddLink(&mesh_, true);
    AddLink(&body_, true);
    AddLink(&transform_, true);
    AddLink(&animator_, true);
    AddLink(&sound_, true);

    SetStates(EnumTable({{Idle, "Idle"},
                         {Patrol, "Patrol"},
                         {Alert, "Alert"},
                         {Investigate, "Investigate"},
                         {Attack, "Attack"},
                         {Linger, "Linger"}}));
    // A patrol has no natural end, so it is exempt from the timeout that the other states share.
    DisableStateTimeout("Patrol");
    SetTimeoutMultiplier(kWatchdogFactor);
    // The limit is a multiple of the longest single wait. With the fields' initial zeros the
    // largest entry is kPostKillPause, giving 5 * 0.85 = 4.25.
    SetTimeout(TimeoutMultiplier() * std::max({0.0f, kAttackRecovery, kPostKillPause, Investigation_Duration,
                                               Linger_Duration, Patrol_Duration}));
}

EnemyPatrolR::~EnemyPatrolR() = default;

bool EnemyPatrolR::Linked() const {
    return alert_ != nullptr && mesh_ != nullptr && body_ != nullptr && transform_ != nullptr &&
           animator_ != nullptr && sound_ != nullptr;
}

void EnemyPatrolR::Initialize() {
    if (!Linked())
        return;
    player_.Find(GetEntityList());
    home_ = transform_->position;
    currentPoint_ = 0;
    // Point clamps its index, so with fewer than two positions both points are the same and the
    // else branch is taken.
    if (Point(1).x > Point(0).x) {
        mesh_->SetFacingLeft(false);
        legDirection_ = true;
    } else {
        legDirection_ = false;
    }
    legStart_ = Point(0);
    legEnd_ = Point(1);
    // Idle sets it again; a noise may take the enemy out of Idle before its first step.
    moveDirection_ = AlongX(legEnd_.x - legStart_.x);
    SetCurrentState(Idle);

    // wait_ and alertTimer_ drive the machine through their callbacks. Those set to Nothing matter
    // only through IsRunning, which the steps poll.
    wait_.Set(Patrol_Duration, [this] { NextLeg(); });
    attack_.Set(kAttackRecovery, [this] { Nothing(); });
    linger_.Set(Linger_Duration, [this] { Nothing(); });
    investigation_.Set(Investigation_Duration, [this] { Nothing(); });
    alertTimer_.Set(alert_->Alert_Duration, [this] { HeadForTarget(); });

    body_->HasGravity = true;
    if (IsDisabled())
        animator_->Pause();
    sounds_ = ReadStateSounds(Sound_Array, kSoundActions);
}

void EnemyPatrolR::Update(float dt) {
    if (!Linked())
        return;
    // While disabled, neither the timers nor the steps advance, so the enemy later carries on from
    // the same state with its waits where they stopped.
    if (flash_.IsDisabled()) {
        flash_.Step(dt, Disable_Duration, mesh_);
        return;
    }
    SkeletonAI::Update(dt, transform_->position);
    TickTimers(dt);
    switch (CurrentState()) {
    case Idle:
        StepIdle();
        break;
    case Patrol:
        StepPatrol(dt);
        break;
    case Alert:
        StepAlert();
        break;
    case Investigate:
        StepInvestigate();
        break;
    case Attack:
        StepAttack();
        break;
    case Linger:
        StepLinger();
        break;
    default:
        break;
    }
}

void EnemyPatrolR::TickTimers(float dt) {
    attack_.Tick(dt);
    // The post-kill pause is started here: the timer stops itself once its callback returns.
    if (attackRestart_) {
        attackRestart_ = false;
        attack_.Set(kPostKillPause, [this] { Nothing(); });
        attack_.Start();
    }
    linger_.Tick(dt);
    wait_.Tick(dt);
    investigation_.Tick(dt);
    alertTimer_.Tick(dt);
}

float EnemyPatrolR::X() const { return transform_->position.x; }

bool EnemyPatrolR::PlayerVisible() const {
    const PlayerC* player = player_.Get();
    return player != nullptr && !player->IsHidden() && !player->IsDead();
}

float EnemyPatrolR::PlayerDistance() const {
    const PlayerC* player = player_.Get();
    return player != nullptr ? std::fabs(player->GetPosition().x - X()) : std::numeric_limits<float>::infinity();
}

Vector2D EnemyPatrolR::PlayerPosition() const {
    const PlayerC* player = player_.Get();
    return player != nullptr ? player->GetPosition() : Vector2D();
}

void EnemyPatrolR::FaceToward(float d, bool turnAtZero) {
    const bool left = mesh_->IsFacingLeft();
    if ((left && (d > 0.0f || (turnAtZero && d == 0.0f))) || (!left && d < 0.0f))
        mesh_->Flip_Mesh();
}

// Every entry restarts the state time and marks the first step as still to come. The walk loop is
// stopped even when walking is true, so it is started afresh and not doubled. Other flags, such as
// walkingToTarget_ and returning_, are left alone and must be set by the caller.
void EnemyPatrolR::Enter(State state, bool walking) {
    ResetStateTime();
    SetCurrentState(state);
    entered_ = false;
    sound_->StopLSFX(kWalkLoop);
    if (walking)
        sound_->PlayLSFX(kWalkLoop, false);
}

void EnemyPatrolR::Animate(int state) { animator_->Change_State(state, false); }

void EnemyPatrolR::ResumeAnimator() {
    if (animator_->IsPaused())
        animator_->Resume();
}

void EnemyPatrolR::PlayStateSounds(State state) {
    // A state may have several entries in Sound_Array; each one that matches is played.
    for (const StateSound& entry : sounds_) {
        if (entry.state == state)
            sound_->PlaySFX(entry.sound);
    }
}

void EnemyPatrolR::StepIdle() {
    ResumeAnimator();
    moveDirection_ = AlongX(legEnd_.x - legStart_.x);
    Animate(kWalkAnimation);
    Enter(Patrol, true);
}

void EnemyPatrolR::StepPatrol(float dt) {
    const float x = X();
    // A hidden, dead or absent player counts as infinitely far, so one value serves both range
    // checks. Attack_Range is tested first because a player that close is normally within
    // Detection_Range as well.
    const float distance = PlayerVisible() ? PlayerDistance() : std::numeric_limits<float>::infinity();
    if (distance <= Attack_Range) {
        LeavePatrol(Attack);
        return;
    }
    if (distance <= Detection_Range) {
        target_ = PlayerPosition();
        LeavePatrol(Alert);
        return;
    }
    if (returning_) {
        // LeavePatrol pauses the animator, and the way back through Attack and Linger does not
        // resume it; Reset may also arrive here with it paused.
        ResumeAnimator();
        const Vector2D toPoint = AlongX(Point(currentPoint_).x - x);
        body_->Translate(toPoint * (Patrol_Speed * dt));
        // A point reached exactly counts as passed.
        if (Vec2DotProduct(toPoint, facing_) <= 0.0f) {
            FaceToward(legEnd_.x - x, true);
            returning_ = false;
        }
        return;
    }
    // In Patrol, entered_ means the leg's end was passed and the enemy is waiting; NextLeg clears
    // it.
    if (entered_)
        return;
    body_->Translate(moveDirection_ * (Patrol_Speed * dt));
    const float side = legDirection_ ? 1.0f : -1.0f;
    // The sign makes one test serve both directions. On a leg from 0 to 4, side is 1 and x = 4.1
    // gives -0.1, so the wait starts; standing exactly on the end does not count yet.
    if (side * (legEnd_.x - x) < 0.0f) {
        Animate(kStandAnimation);
        sound_->StopLSFX(kWalkLoop);
        entered_ = true;
        wait_.Start();
    }
}

// The patrol ends at once: walking on in the same step would mark the new state's first step done,
// and a wait left running would start the next leg in the middle of it.
void EnemyPatrolR::LeavePatrol(State state) {
    animator_->Pause();
    wait_.Stop();
    Enter(state);
}

void EnemyPatrolR::StepAlert() {
    if (!entered_) {
        alert_->ShowAlert();
        animator_->Pause();
        PlayStateSounds(Alert);
        // The zero vector stands for "no target", which is what TurnToLegStart leaves behind. A
        // position set by StepPatrol or Attract is kept.
        if (!target_.IsNonZero())
            target_ = PlayerPosition();
        FaceToward(target_.x - X(), true);
        alertTimer_.Start();
        entered_ = true;
        return;
    }
    // When the timer ran out, HeadForTarget had already set the direction and walkingToTarget_, so
    // Investigate begins by walking.
    if (!alertTimer_.IsRunning()) {
        ResumeAnimator();
        alertTimer_.Stop();
        Enter(Investigate, true);
    }
}

void EnemyPatrolR::StepInvestigate() {
    // Checked before anything else, so an attack can interrupt the walk to the target.
    // walkingToTarget_ has to be cleared by hand because Enter does not touch it.
    if (PlayerDistance() <= Attack_Range && PlayerVisible()) {
        Enter(Attack);
        investigation_.Pause();
        investigation_.Stop();
        walkingToTarget_ = false;
        return;
    }
    if (walkingToTarget_) {
        const float toTarget = target_.x - X();
        // investigateDirection_ is the side the target was on at the start. Heading from x = 2 to
        // 5 it is +1; at x = 5.1 the product is -0.1, so the target has been passed and the walk
        // ends.
        if (toTarget * investigateDirection_.x < 0.0f)
            walkingToTarget_ = false;
        else
            body_->SetVelocity(Vector2D(toTarget >= 0.0f ? Investigation_Speed : -Investigation_Speed, 0.0f));
        return;
    }
    if (!entered_) {
        investigation_.Start();
        entered_ = true;
        return;
    }
    if (investigation_.IsRunning()) {
        investigation_.Stop();
        Enter(Linger);
    }
}

void EnemyPatrolR::StepAttack() {
    if (entered_) {
        if (!attack_.IsRunning())
            EndAttack();
        return;
    }
    // The pounce waits until there is no vertical motion, so it does not start in the middle of a
    // jump or fall.
    if (body_->Velocity.y != 0.0f)
        return;
    const PlayerC* player = player_.Get();
    if (player != nullptr && player->IsHidden()) {
        EndAttack();
        return;
    }
    Pounce();
}

void EnemyPatrolR::Pounce() {
    const float toPlayer = PlayerPosition().x - X();
    FaceToward(toPlayer, true);
    PlayStateSounds(Attack);
    // Speed left over from the investigation walk would otherwise add to the force of the leap.
    body_->ClearVelocity();
    // Only the horizontal part is mirrored. With the default (10, 30), a player to the left gives
    // (-10, 30); one at the same x is treated as being to the right.
    body_->AddForce(Vector2D(toPlayer < 0.0f ? -Attack_Speed.x : Attack_Speed.x, Attack_Speed.y));
    attack_.Start();
    entered_ = true;
}

void EnemyPatrolR::EndAttack() {
    attack_.Stop();
    // The timer is only set here; the next Pounce starts it. The first pounce after Initialize
    // therefore runs with Nothing and goes straight to Linger, while later ones pass through
    // AfterAttack.
    attack_.Set(kAttackRecovery, [this] { AfterAttack(); });
    Enter(Linger);
}

void EnemyPatrolR::StepLinger() {
    if (!entered_) {
        Animate(kStandAnimation);
        linger_.Start();
        entered_ = true;
        return;
    }
    if (linger_.IsRunning())
        return;
    linger_.Stop();
    Animate(kWalkAnimation);
    // Must come before the patrol's first step, which reads returning_ and facing_ to walk back to
    // the leg.
    TurnToLegStart();
    Enter(Patrol, true);
}

void EnemyPatrolR::TurnToLegStart() {
    returning_ = true;
    const float toStart = legStart_.x - X();
    facing_ = SideOf(toStart);
    FaceToward(toStart, false);
    // Forgets the old target, so the next alert does not head for a stale position.
    target_ = Vector2D();
}

void EnemyPatrolR::HeadForTarget() {
    investigateDirection_ = SideOf(target_.x - X());
    mesh_->SetFacingLeft(target_.x < X());
    walkingToTarget_ = true;
}

void EnemyPatrolR::NextLeg() {
    currentPoint_ = NextPoint(currentPoint_);
    // This second call looks one point further to find the leg's end. It goes through the shared
    // direction too, so it can turn the route for other enemies, not just read it.
    const std::size_t next = NextPoint(currentPoint_);
    const float from = Point(currentPoint_).x;
    const float to = Point(next).x;
    FaceToward(to - from, false);
    legDirection_ = to - from >= 0.0f;
    // Legs are compared by x alone, so y is dropped.
    legStart_ = Vector2D(from, 0.0f);
    legEnd_ = Vector2D(to, 0.0f);
    moveDirection_ = AlongX(legEnd_.x - legStart_.x);
    entered_ = false;
    wait_.Stop();
    Animate(kWalkAnimation);
    sound_->StopLSFX(kWalkLoop);
    sound_->PlayLSFX(kWalkLoop, false);
}

void EnemyPatrolR::AfterAttack() {
    attack_.Stop();
    // After a kill entered_ stays true and TickTimers starts the longer pause, which StepAttack
    // waits out before ending the attack. Without a kill, clearing entered_ lets StepAttack pounce
    // again once vertical motion is zero.
    if (killed_) {
        attackRestart_ = true;
        killed_ = false;
    } else {
        entered_ = false;
    }
}

std::size_t EnemyPatrolR::NextPoint(std::size_t point) {
    return NextRoutePoint(point, Patrol_Positions.size(), routeForward_);
}

Vector2D EnemyPatrolR::Point(std::size_t index) const {
    if (Patrol_Positions.empty())
        return home_;
    // Clamping lets callers ask for point 1 of a one-point route and get point 0.
    return Patrol_Positions[std::min(index, Patrol_Positions.size() - 1)];
}

void EnemyPatrolR::Attract(const Vector2D& position, float strength) {
    if (!Linked())
        return;
    // With the default multiplier of 2, a Detection_Range of 5 hears noises up to 10 away.
    // loudest_ holds the highest strength accepted so far: a quieter noise is ignored, an equal
    // one is followed. An attack is not interrupted.
    if (std::fabs(position.x - X()) > Detection_Range * Detection_Multipler || loudest_ > strength ||
        CurrentState() == Attack)
        return;
    // Investigate moves by velocity, which would keep the body sliding through the alert; Patrol
    // moves by Translate and leaves none.
    if (CurrentState() == Investigate)
        body_->ClearVelocity();
    if (CurrentState() == Alert && alert_->IsShowing())
        alert_->RemoveAlert();
    loudest_ = strength;
    target_ = position;
    // A wait left running would call NextLeg during the alert, and an old alert timer would send
    // the enemy off before the new alert had lasted its time.
    wait_.Stop();
    alertTimer_.Stop();
    investigation_.Stop();
    linger_.Stop();
    const auto patrolSound = std::find_if(sounds_.begin(), sounds_.end(),
                                          [](const StateSound& entry) { return entry.state == Patrol; });
    if (patrolSound != sounds_.end())
        sound_->StopLSFX(patrolSound->sound);
    Enter(Alert);
}

void EnemyPatrolR::Reset() {
    body_->ClearVelocity();
    TurnToLegStart();
    // All timers are silenced before Patrol is entered, so no callback from the abandoned state
    // can fire into it.
    for (Timer* timer : {&alertTimer_, &attack_, &investigation_, &linger_, &wait_}) {
        timer->Pause();
        timer->Stop();
    }
    Enter(Patrol, true);
}

void EnemyPatrolR::OnCollision(Entity* other) {
    if (!Linked() || other == nullptr)
        return;
    PlayerC* player = other->GetComponent<PlayerC>();
    if (player == nullptr || player->IsHidden() || player->IsDead() || flash_.IsDisabled())
        return;
    sound_->StopSounds(true);
    sound_->SetDistanceLimit(false, 0.0f);
    player->Kill(GetOwner());
    // Read by AfterAttack to choose the longer pause. Contact kills in any state, not just during
    // a pounce.
    killed_ = true;
}

void EnemyPatrolR::DebugDraw() {
    Graphics* graphics = Graphics::Current();
    if (graphics == nullptr)
        return;
    // Starting at 1 pairs each point with the one before it: three points give two lines, and an
    // empty or one-point route draws nothing.
    for (std::size_t i = 1; i < Patrol_Positions.size(); ++i)
        graphics->GetDebugDraw().DrawLine(Patrol_Positions[i - 1], Patrol_Positions[i], kRouteColor, kRouteLineWidth);
}
