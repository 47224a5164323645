/*
 * Drives a floating patroller through dormancy, drifting, pausing and chasing. Activate_Doll
 * starts it; Update then runs one state step and ticks dormancyTimer_, which puts the doll back to
 * sleep through GoDormant. spellTimer_ measures both drifts and pauses, with OnSpellEnd switching
 * between them, while sight or touch turns either into a chase. During a chase followTimer_
 * repeats CallMother, and EndChase has to run on leaving it so that the calls stop and the mother
 * is told.
 */
#include "ai/EnemyDoll.h"

#include <cmath>

#include "ai/EnemyMother.h"
#include "audio/SoundC.h"
#include "core/Random.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "render/LightC.h"
#include "render/MeshC.h"
#include "render/ParticleSystemC.h"
#include "world/Entity.h"
#include "world/IdentifierC.h"
#include "world/TransformC.h"

EnemyDoll::EnemyDoll() {
    AddField("Move_Speed", &Move_Speed, "");
    AddField("Disable_Duration", &Disable_Duration, "");
    AddField("Float_Rate", &Float_Rate, "");
    AddField("Float_Amplitude", &Float_Amplitude, "");
    AddField("Patrol_Range", &Patrol_Range, "");
    AddField("Sight_Range", &Sight_Range, "");
    AddField("Min_Wait", &Min_Wait, "Minimum time to wait after stopping");
    AddField("Max_Wait", &Max_Wait, "Maximum time to wait after stopping");
    AddField("Min_Stop", &Min_Stop, "Minimum time to patrol before stopping");
    AddField("Max_Stop", &Max_Stop, "Maximum time to patrol before stopping");
    AddField("Deactivate_Time", &Deactivate_Time, "");
    AddField("Follow_Interval", &Follow_Interval, "");
    AddField("Follow_Speed", &Follow_Speed, "");
    AddField("Hug_Events", &Hug_Events, "");
    AddField("Death_Events", &Death_Events, "");
    AddField("Wake_Events", &Wake_Events, "");
    AddField("Start_Activated", &Start_Activated, "");
    AddField("Disabled_Offset", &Disabled_Offset, "");
    AddField("Enabled_Offset", &Enabled_Offset, "");
    AddField("Chase_Sound_ID", &Chase_Sound_ID, "");
    AddField("Idle_Sound_ID", &Idle_Sound_ID, "");
    AddFunction("Activate_Doll", &EnemyDoll::Activate_Doll);
    AddLink(&body_, true);
    AddLink(&mesh_, true);
    AddLink(&sound_, true);
    AddLink(&light_, true);
}

EnemyDoll::~EnemyDoll() = default;

void EnemyDoll::Initialize() {
    // The bob shifts the body up and down, so the starting height is kept for GoDormant to return
    // to.
    baseHeight_ = body_ != nullptr ? body_->Position.y : 0.0f;
    ApplyFacing(RandomInt(0, 1) != 0);
    // Patrol_Range serves as a time here: it is the duration between two turns, not a distance.
    turnTimer_.Set(Patrol_Range, [this] { TurnAround(); });
    spellTimer_.Set(Min_Stop, [this] { OnSpellEnd(); });
    dormancyTimer_.Set(Deactivate_Time, [this] { GoDormant(); });
    followTimer_.Set(Follow_Interval, [this] { CallMother(); });
    player_.Find(GetEntityList());
    // Comes last because activation starts timers that must already have their durations and
    // callbacks.
    if (Start_Activated) {
        Activate_Doll();
    }
}

// spellTimer_ is not started here: StepDrifting finds it idle and draws the first drift's length.
void EnemyDoll::Activate_Doll() {
    state_ = Drifting;
    turnTimer_.StartLoop();
    dormancyTimer_.Start();
}

Vector2D EnemyDoll::GetPosition() const { return body_ != nullptr ? body_->Position : Vector2D(); }

float EnemyDoll::X() const { return GetPosition().x; }

void EnemyDoll::Update(float dt) {
    // A disabled doll runs no timers either, so the time left until dormancy is put off by as long
    // as the flag is set.
    if (flash_.IsDisabled()) {
        flash_.Step(dt, Disable_Duration, mesh_);
        return;
    }
    switch (state_) {
    case Drifting:
        StepDrifting(dt);
        break;
    case Pausing:
        StepPausing(dt);
        break;
    case Chasing:
        StepChasing(dt);
        break;
    default:
        break;
    }
    // Ticked after the state step, so the zero velocity GoDormant sets is not overwritten by a
    // drift in the same update.
    dormancyTimer_.Tick(dt);
}

void EnemyDoll::StepDrifting(float dt) {
    turnTimer_.Tick(dt);
    spellTimer_.Tick(dt);
    // OnSpellEnd has just set the pause's length during the tick above. Starting the timer here
    // also keeps the idle check below from replacing that length with a new drift's.
    if (pauseDrawn_) {
        // The pause outlasts the tick that ended the spell.
        pauseDrawn_ = false;
        spellTimer_.Start();
    }
    Bob();
    SetHorizontalVelocity(Move_Speed, dt);
    if (!spellTimer_.IsRunning()) {
        // With the default 3 and 5, a random 0.5 gives a drift of 4.
        spellTimer_.SetDuration(Min_Stop + RandomFloat(0.0f, 1.0f) * (Max_Stop - Min_Stop));
        spellTimer_.Start();
    }
    CheckSight();
}

// turnTimer_ is not ticked during a pause, so the time left until the next turn carries over to
// the next drift.
void EnemyDoll::StepPausing(float dt) {
    spellTimer_.Tick(dt);
    Bob();
    CheckSight();
}

void EnemyDoll::StepChasing(float dt) {
    followTimer_.Tick(dt);
    // The first step of a chase calls the mother at once; the loop then repeats the call at each
    // Follow_Interval.
    if (!chasing_) {
        chasing_ = true;
        CallMother();
        followTimer_.StartLoop();
    }
    const PlayerC* player = player_.Get();
    // Without a player to follow the chase ends as if the player hid.
    if (player == nullptr || player->IsHidden()) {
        EndChase();
        state_ = Drifting;
        SwitchLoops(Idle_Sound_ID, Chase_Sound_ID);
        return;
    }
    const float playerX = player->GetBodyPosition().x;
    ApplyFacing(X() > playerX);
    Bob();
    // Closer than Sight_Range the doll still turns towards the player, but no new follow speed is
    // set.
    if (std::fabs(playerX - X()) > Sight_Range) {
        SetHorizontalVelocity(Follow_Speed, dt);
    }
}

void EnemyDoll::EndChase() {
    // Lowering the flag lets the next chase call the mother at its first step again.
    chasing_ = false;
    if (const PlayerC* player = player_.Get()) {
        if (ParticleSystemC* particles = player->GetOwner()->GetComponent<ParticleSystemC>()) {
            particles->Turn_Off();
        }
    }
    followTimer_.StopLoop();
    if (EnemyMother* mother = GetMother()) {
        mother->StopChase();
    }
}

// The sound plays even for a doll that has no mother.
void EnemyDoll::CallMother() {
    if (EnemyMother* mother = GetMother()) {
        mother->ChasePlayer();
    }
    if (sound_ != nullptr) {
        sound_->PlaySFX(0);
    }
}

// Keeps a handle, not a pointer, so GetMother looks her up on each call and answers null if the
// entity can't be found.
void EnemyDoll::SetMother(const EnemyMother& mother) { mother_ = mother.GetOwner()->Handle(); }

EnemyMother* EnemyDoll::GetMother() const {
    const Entity* mother = mother_.Get();
    return mother != nullptr ? mother->GetComponent<EnemyMother>() : nullptr;
}

// The player must be on the side the doll faces. Facing left at 2.0 with a range of 0.1, it sees a
// player at 1.95 but not one at 2.05. StepChasing takes over on the next update.
void EnemyDoll::CheckSight() {
    const PlayerC* player = player_.Get();
    if (player == nullptr || player->IsHidden()) {
        return;
    }
    const float playerX = player->GetBodyPosition().x;
    if (IsAhead(playerX) && std::fabs(playerX - X()) < Sight_Range) {
        state_ = Chasing;
        RunEvents(Hug_Events);
        SwitchLoops(Chase_Sound_ID, Idle_Sound_ID);
    }
}

bool EnemyDoll::IsAhead(float targetX) const { return facingLeft_ ? targetX < X() : targetX > X(); }

// Float_Rate is added to the phase once per call, in radians. Float_Amplitude is a divisor, so it
// must not be zero and a larger value gives a gentler bob: with 15 the vertical speed peaks at
// 1/15, about 0.067.
void EnemyDoll::Bob() {
    phase_ += Float_Rate;
    if (body_ != nullptr) {
        body_->Velocity.y = std::sin(phase_) / Float_Amplitude;
    }
}

// Keeps the vertical velocity, which Bob has set just before.
void EnemyDoll::SetHorizontalVelocity(float speed, float dt) {
    if (body_ != nullptr) {
        body_->SetVelocity(Vector2D((facingLeft_ ? -speed : speed) * dt, body_->Velocity.y));
    }
}

void EnemyDoll::TurnAround() { ApplyFacing(!facingLeft_); }

void EnemyDoll::ApplyFacing(bool left) {
    facingLeft_ = left;
    if (mesh_ != nullptr) {
        mesh_->SetFacingLeft(left);
    }
    if (light_ != nullptr) {
        light_->SetFacing(left);
    }
}

void EnemyDoll::SwitchLoops(int start, int stop) {
    if (SoundC* sound = GetOwner()->GetComponent<SoundC>()) {
        sound->PlayLSFX(start, false);
        sound->StopLSFX(stop);
    }
}

// Runs from spellTimer_, which is ticked in Drifting and Pausing alone. With the default 0.5 and
// 2.0, a random 0.5 gives a pause of 1.25.
void EnemyDoll::OnSpellEnd() {
    if (state_ == Drifting) {
        state_ = Pausing;
        spellTimer_.SetDuration(Min_Wait + RandomFloat(0.0f, 1.0f) * (Max_Wait - Min_Wait));
        pauseDrawn_ = true;
    } else {
        state_ = Drifting;
        // Left stopped, so the next StepDrifting draws a fresh length.
        spellTimer_.Stop();
    }
}

void EnemyDoll::GoDormant() {
    if (state_ == Chasing) {
        EndChase();
    }
    turnTimer_.Stop();
    spellTimer_.Stop();
    dormancyTimer_.Stop();
    pauseDrawn_ = false;
    // Set before the Death_Events run, so IsActive already answers false to them.
    state_ = Dormant;
    RunEvents(Death_Events);
    if (body_ != nullptr) {
        body_->SetVelocity(Vector2D());
        body_->SetPosition(Vector2D(body_->Position.x, baseHeight_));
    }
}

void EnemyDoll::OnCollision(Entity* other) {
    if (other == nullptr || (state_ != Drifting && state_ != Pausing)) {
        return;
    }
    if (const PlayerC* player = other->GetComponent<PlayerC>()) {
        // Touch needs a fully opaque doll but, unlike sight, works from behind as well.
        const bool opaque = mesh_ != nullptr && mesh_->GetMesh().tint.w == 1.0f;
        if (opaque && !player->IsHidden()) {
            state_ = Chasing;
            const bool left = X() > player->GetBodyPosition().x;
            if (mesh_ != nullptr) {
                mesh_->SetFacingLeft(left);
            }
            if (light_ != nullptr) {
                light_->SetFacing(left);
            }
            RunEvents(Hug_Events);
            return;
        }
        if (player->IsHidden()) {
            return;
        }
    }
    const IdentifierC* identifier = other->GetComponent<IdentifierC>();
    // The wall must lie ahead, or a lasting contact would flip the doll back and forth. Facing
    // right at 1.0 it turns at a wall at 1.2; on the next contact the wall is behind and nothing
    // happens.
    if (identifier != nullptr && (identifier->id == "Wall" || identifier->id == "Exit") &&
        IsAhead(other->GetTransform().position.x)) {
        TurnAround();
    }
}
