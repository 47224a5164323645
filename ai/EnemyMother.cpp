/*
 * Runs a hunter that wanders, seeks out lights, rushes at a lit player and ends in a lunging
 * attack. Update runs one state step, sets the mesh's facing from the resulting velocity and ticks
 * the timers that count in every state. Sightings, doll calls and light searches set a target
 * through GoToward and StepAlert covers the way, while SetState enters Kill at once and other
 * states by way of Rest. The light the player stands in is tinted meanwhile: recolouredLight_ and
 * savedTint_ belong together, and the old tint is given back before another light is taken.
 */
#include "ai/EnemyMother.h"

#include <algorithm>
#include <cmath>

#include "ai/EnemyDoll.h"
#include "audio/SoundC.h"
#include "core/EnumTable.h"
#include "core/Model.h"
#include "core/Random.h"
#include "events/EventObject.h"
#include "gameplay/CreatorC.h"
#include "gameplay/LightObject.h"
#include "gameplay/PlayerC.h"
#include "gameplay/SocketC.h"
#include "physics/RigidBodyC.h"
#include "render/AnimatorC.h"
#include "render/LightC.h"
#include "render/LineEmitterC.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

namespace {

// Beyond the point it goes to, and how close counts as there.
constexpr float kArrival = 0.2f;
// Within this distance of the target the lunge brakes instead of driving on.
constexpr float kKillTargetCloseness = 0.05f;
constexpr float kKillTargetPush = 0.1f;
// The lunge aims at the end of this frame, moves in the frames between and decides at the end
// frame whether to strike again.
constexpr int kLungeStartFrame = 18;
constexpr int kLungeEndFrame = 23;
constexpr float kLungeSlowDown = 0.9f;
constexpr int kLinePrefab = 2;

// A function-local static, so the table is built on first use and then shared by later instances.
const EnumTable& MotherStates() {
    static const EnumTable table({{EnemyMother::Idle, "Idle"},
                                  {EnemyMother::Alert, "Alert"},
                                  {EnemyMother::Move, "Move"},
                                  {EnemyMother::Kill, "Kill"},
                                  {EnemyMother::Rest, "Rest"}});
    return table;
}

float Distance(const Vector2D& a, const Vector2D& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Prefers the body, whose position is also what the distance tests of this class read for her and
// the player.
void PlaceAt(Entity& entity, const Vector2D& position) {
    if (RigidBodyC* body = entity.GetComponent<RigidBodyC>()) {
        body->SetPosition(position);
    } else {
        entity.GetTransform().position = position;
    }
}

} // namespace

EnemyMother::EnemyMother() {
    SetStates(MotherStates());
    AddField("Idle_Speed", &Idle_Speed, "");
    AddField("Alert_Speed", &Alert_Speed, "");
    AddField("Max_Alert_Speed", &Max_Alert_Speed, "");
    AddField("Min_Alert_Speed", &Min_Alert_Speed, "");
    AddField("Alert_Slow_Rate", &Alert_Slow_Rate, "");
    AddField("Alert_Time", &Alert_Time, "");
    AddField("Kill_Range", &Kill_Range, "");
    AddField("Move_Interval", &Move_Interval, "");
    AddField("Scream_Interval", &Scream_Interval, "");
    AddField("Scream_Time", &Scream_Time, "");
    AddField("Rest_Time", &Rest_Time, "");
    AddField("Dark_Time", &Dark_Time, "");
    AddField("Max_Dolls", &Max_Dolls, "");
    AddField("Doll_Interval", &Doll_Interval, "");
    AddField("Doll_Range", &Doll_Range, "");
    AddField("Player_Dist", &Player_Dist, "");
    AddField("Whisper_Interval", &Whisper_Interval, "");
    AddField("Whisper_SoundIDs", &Whisper_SoundIDs, "");
    AddField("Scream1_SoundID", &Scream1_SoundID, "");
    AddField("Scream2_SoundID", &Scream2_SoundID, "");
    AddField("Scream3_SoundID", &Scream3_SoundID, "");
    AddField("WanderDark_SoundID", &WanderDark_SoundID, "");
    AddField("Alert_SoundID", &Alert_SoundID, "");
    AddField("Idle_AnimID", &Idle_AnimID, "");
    AddField("Alert_AnimID", &Alert_AnimID, "");
    AddField("Scream_AnimID", &Scream_AnimID, "");
    AddField("Kill_AnimID", &Kill_AnimID, "");
    AddField("Kill_Frame", &Kill_Frame, "");
    AddField("Kill_PrefabID", &Kill_PrefabID, "");
    AddField("Kill_Offset", &Kill_Offset, "");
    AddField("Scream1_Event", &Scream1_Event, "");
    AddField("Scream2_Event", &Scream2_Event, "");
    AddField("Light_Color", &Light_Color, "");
    AddFunction("Activate_Lights", &EnemyMother::Activate_Lights);
    AddFunction("Alert_Mother", &EnemyMother::Alert_Mother);
    AddFunction("Activate_Dolls", &EnemyMother::Activate_Dolls);
    AddField("Disable_Duration", &Disable_Duration, "");
    AddLink(&animator_, true);
    AddLink(&mesh_, true);
    AddLink(&body_, true);
    AddLink(&sound_, true);
    AddLink(&creator_, true);
}

EnemyMother::~EnemyMother() = default;

void EnemyMother::Initialize() {
    // This is only reported, not corrected: the order of the two limits in StepAlert settles which
    // one wins.
    if (Min_Alert_Speed > Max_Alert_Speed) {
        Model::Instance()->GetLogger().Log(true, 2, "EnemyMother Min_Alert_Speed ", Min_Alert_Speed,
                                           " is above Max_Alert_Speed ", Max_Alert_Speed,
                                           ": she rushes at Min_Alert_Speed.");
    }
    player_.Find(GetEntityList());
    directionTimer_.Set(Move_Interval, [this] { direction_ = !direction_; });
    screamTimer_.Set(Scream_Interval, [this] { Activate_Dolls(); });
    whisperTimer_.Set(Whisper_Interval, [this] { Whisper(); });
    restTimer_.Set(Rest_Time, [this] {
        // restTimer_ also runs on in other states. If an alert has ended the rest early, the saved
        // state must not replace it.
        if (CurrentState() == Rest) {
            SetCurrentState(savedState_);
            ResetStateTime();
        }
    });
    // The wait before a rush: StepAlert holds back until this timer has run out and the alert
    // animation has been set.
    alertTimer_.Set(Alert_Time, [this] { ChangeAnimation(Alert_AnimID); });
    screamReadyTimer_.Set(Scream_Time, [this] { screamReady_ = true; });
    darkTimer_.Set(Dark_Time, [this] { SeekLight(); });
    directionTimer_.StartLoop();
    screamTimer_.StartLoop();
    whisperTimer_.StartLoop();
    ChangeAnimation(Idle_AnimID);
    screamReadyTimer_.Start();
}

void EnemyMother::Update(float dt) {
    SkeletonAI::Update(dt, Position());
    // Freezes the state step and all of her own timers, though SkeletonAI::Update has already run.
    if (flash_.IsDisabled()) {
        flash_.Step(dt, Disable_Duration, mesh_);
        return;
    }
    switch (CurrentState()) {
    case Idle:
        StepIdle(dt);
        break;
    case Alert:
        StepAlert(dt);
        break;
    case Move:
        SeekLight();
        break;
    case Kill:
        StepKill(dt);
        break;
    case Rest:
        // Rest and Idle are the states that tick screamTimer_, so the regular call to the dolls
        // does not come during an alert or a kill.
        screamTimer_.Tick(dt);
        break;
    default:
        break;
    }
    if (body_ != nullptr && body_->Velocity.x != 0.0f && mesh_ != nullptr) {
        // The flag is true when she moves towards positive x, in Idle as in the other states, and
        // MoveKillObject places its object by the same sense. At zero velocity the last facing
        // stays.
        mesh_->SetFacingLeft(CurrentState() == Idle ? !direction_ : body_->Velocity.x > 0.0f);
    }
    whisperTimer_.Tick(dt);
    restTimer_.Tick(dt);
    screamReadyTimer_.Tick(dt);
    darkTimer_.Tick(dt);
}

// Kill takes effect at once. Any other state is saved and entered after a Rest of Rest_Time; if
// restTimer_ is still running, just the saved state changes and the current one stays.
void EnemyMother::SetState(int state) {
    if (state == Kill) {
        if (sound_ != nullptr) {
            // Must come before the scream below, which it would otherwise cut off.
            sound_->StopSounds(false);
        }
        PlaySound(Scream3_SoundID);
        ChangeAnimation(Kill_AnimID);
        killTarget_ = PlayerPosition();
        SetCurrentState(Kill);
        ResetStateTime();
        return;
    }
    savedState_ = state;
    if (!restTimer_.IsRunning()) {
        SetCurrentState(Rest);
        ResetStateTime();
        restTimer_.Start();
        ChangeAnimation(Idle_AnimID);
    }
}

void EnemyMother::StepIdle(float dt) {
    screamTimer_.Tick(dt);
    if (inLight_) {
        // Light cancels the countdown to SeekLight, so darkness must last for a whole Dark_Time
        // without a break before she sets out.
        darkTimer_.Stop();
        Wander(dt);
        if (PlayerSeen()) {
            KillOrAlert();
        } else if (PlayerDistance() > Player_Dist) {
            SeekLight();
        }
    } else if (!darkTimer_.IsRunning()) {
        // The step that starts the countdown does no wandering; the following steps do, with
        // directionTimer_ reversing her on the way.
        darkTimer_.Start();
    } else {
        directionTimer_.Tick(dt);
        Wander(dt);
        if (PlayerSeen()) {
            darkTimer_.Stop();
            KillOrAlert();
        }
    }
    FollowLight();
}

void EnemyMother::Wander(float dt) { SetHorizontalVelocity((direction_ ? -1.0f : 1.0f) * Idle_Speed * dt); }

// The limit is strict: at exactly Kill_Range she is alerted instead.
void EnemyMother::KillOrAlert() {
    if (PlayerDistance() < Kill_Range) {
        SetState(Kill);
    } else {
        AlertAtPlayer();
    }
}

void EnemyMother::StepAlert(float dt) {
    alertTimer_.Tick(dt);
    // She is on her way to a place, not to a sighted player, so seeing the player now replaces the
    // target. After a sighting this is skipped, or each step would restart the wait.
    if (!lastAlertSighting_ && PlayerSeen()) {
        AlertAtPlayer();
        return;
    }
    if (alertTimer_.IsRunning()) {
        return;
    }
    const Vector2D position = Position();
    const float sign = alertTarget_.x > position.x ? 1.0f : -1.0f;
    // Held below the upper limit, then above the lower one: with Min above Max she rushes at Min.
    float speed = Alert_Slow_Rate * targetDistance_ * Alert_Speed * dt;
    speed = std::min(speed, Max_Alert_Speed * dt);
    speed = std::max(speed, Min_Alert_Speed * dt);
    SetHorizontalVelocity(sign * speed);
    targetDistance_ = Distance(alertTarget_, position);
    if (targetDistance_ < kArrival) {
        const PlayerC* player = player_.Get();
        // A doll's call needs no light: on arrival a player who is not hidden is attacked even in
        // the dark.
        if (dollChase_) {
            if (player != nullptr && !player->IsHidden()) {
                SetState(Kill);
            }
        } else if (inLight_) {
            if (PlayerSeen()) {
                KillOrAlert();
            } else {
                SetState(Idle);
            }
        } else {
            // Skips the Rest that SetState would insert, so SeekLight runs on the next update.
            SetCurrentState(Move);
            ResetStateTime();
        }
    } else if (PlayerLit()) {
        const PlayerC* player = player_.Get();
        // The target follows the player when the player steps into another light, not while moving
        // about within the tinted one. PlayerLit has already ruled out a null player.
        if (player->GetCurrentLight() != GetRecolouredLight()) {
            AlertAtPlayer();
        }
    }
    FollowLight();
}

void EnemyMother::StepKill(float dt) {
    if (animator_ == nullptr) {
        return;
    }
    // Another call, such as Activate_Lights, may have changed the animation, and the frame numbers
    // used below belong to this one.
    if (animator_->GetCurrentState() != Kill_AnimID) {
        animator_->Change_State(Kill_AnimID, false);
    }
    const int frame = animator_->GetCurrentFrame();
    MoveKillObject(frame);
    Lunge(frame, dt);
    const PlayerC* player = player_.Get();
    const LightC* current = player != nullptr ? player->GetCurrentLight() : nullptr;
    // Gives the tint back when the player leaves the light, or moves it along when the player
    // enters another.
    if (current == nullptr || current != GetRecolouredLight()) {
        RecolourPlayerLight();
    }
}

// The object exists for two animation frames: with Kill_Frame 20 it is created on 20, follows her
// through 21 and is destroyed on 22. The handle prevents a second one while the frame lasts, and
// clearing it allows a new one if the lunge repeats.
void EnemyMother::MoveKillObject(int frame) {
    Entity* object = killObject_.Get();
    const Vector2D position = Position();
    const bool left = mesh_ != nullptr && mesh_->IsFacingLeft();
    if (frame == Kill_Frame && object == nullptr) {
        object = creator_ != nullptr ? creator_->CreateObject(Kill_PrefabID) : nullptr;
        if (object == nullptr) {
            return;
        }
        killObject_ = object->Handle();
        if (!left) {
            PlaceAt(*object, Vector2D(position.x - Kill_Offset, position.y));
        }
    } else if (object != nullptr && frame > Kill_Frame + 1) {
        object->Destroy();
        killObject_ = EntityHandle();
    } else if (object != nullptr) {
        PlaceAt(*object, Vector2D(position.x + (left ? Kill_Offset : -Kill_Offset), position.y));
    }
}

void EnemyMother::Lunge(int frame, float dt) {
    const Vector2D position = Position();
    if (frame == kLungeStartFrame && animator_->IsLastTick()) {
        killTarget_ = PlayerPosition();
        if (Distance(killTarget_, position) < kKillTargetCloseness) {
            // A player almost on top of her would leave nothing to lunge at, so the target is
            // pushed past: from 1.00 with the player at 1.02 it becomes 1.12.
            killTarget_.x += killTarget_.x > position.x ? kKillTargetPush : -kKillTargetPush;
        }
    } else if (frame > kLungeStartFrame && frame < kLungeEndFrame) {
        if (Distance(killTarget_, position) > kKillTargetCloseness) {
            SetHorizontalVelocity((killTarget_.x > position.x ? 1.0f : -1.0f) * Min_Alert_Speed * dt);
        } else if (body_ != nullptr) {
            // Brakes by a tenth per step: a speed of 1 is 0.729 after three steps.
            SetHorizontalVelocity(body_->Velocity.x * kLungeSlowDown);
        }
    } else if (frame == kLungeEndFrame && animator_->IsLastTick()) {
        // Being lit or called by a doll is enough to strike again; hiding is not considered here.
        // Exactly Kill_Range still counts.
        if (PlayerDistance() <= Kill_Range && (PlayerLit() || dollChase_)) {
            killTarget_ = PlayerPosition();
            // Going back to the start frame repeats the lunge without replaying the animation's
            // opening.
            animator_->SetFrame(kLungeStartFrame);
        } else {
            RestoreLight();
            if (Entity* object = killObject_.Get()) {
                object->Destroy();
            }
            killObject_ = EntityHandle();
            SetState(Idle);
        }
    }
}

// A mere place sends her off silently; the tint and the alert sound need a sighting and a lit
// player.
void EnemyMother::AlertAt(const Vector2D& position, bool sighting) {
    GoToward(position, sighting);
    if (sighting && PlayerLit()) {
        RecolourPlayerLight();
        PlaySound(Alert_SoundID);
    }
}

void EnemyMother::AlertAtPlayer() { AlertAt(PlayerPosition(), true); }

// dollChase_ lets the arrival in StepAlert and the repeat in Lunge do without light.
void EnemyMother::ChasePlayer() {
    AlertAtPlayer();
    dollChase_ = true;
}

void EnemyMother::GoToward(const Vector2D& position, bool sighting) {
    const int state = CurrentState();
    // Kill is absent, so a running attack cannot be redirected. During an alert, a place without a
    // sighting is refused if the previous call was a sighting.
    const bool retarget = state == Idle || state == Move || state == Rest ||
                          (state == Alert && (sighting || !lastAlertSighting_));
    if (retarget) {
        const Vector2D own = Position();
        const float away = position.x > own.x ? 1.0f : -1.0f;
        alertTarget_ = position;
        // Goes past the point by the arrival tolerance, so that she counts as arrived on reaching
        // the point itself. From 1 to a light at 4 the target is 4.2, and she arrives once beyond
        // 4.0.
        alertTarget_.x += away * kArrival;
        if (sighting) {
            // For a player she stops short instead: with Kill_Range 0.5 the target is 3.7 and she
            // arrives beyond 3.5, just within reach of a player at 4.
            alertTarget_.x -= away * Kill_Range;
        }
        targetDistance_ = Distance(alertTarget_, own);
        if (state != Alert) {
            SetCurrentState(Alert);
            ResetStateTime();
        }
        alertTimer_.Start();
    }
    lastAlertSighting_ = sighting;
}

// Leaves the tint alone while the player is in any light; a change of light is handled by the
// callers of RecolourPlayerLight.
void EnemyMother::FollowLight() {
    if (!PlayerLit() && recolouredLight_.Get() != nullptr) {
        RestoreLight();
    }
}

void EnemyMother::RecolourPlayerLight() {
    // Has to come first: savedTint_ holds one tint, and taking the next light's would lose the
    // previous one. It also keeps her own colour from being saved when the light is the same.
    RestoreLight();
    const PlayerC* player = player_.Get();
    LightC* current = player != nullptr ? player->GetCurrentLight() : nullptr;
    if (current == nullptr) {
        return;
    }
    recolouredLight_ = current->GetOwner()->Handle();
    savedTint_ = current->GetTint();
    current->Change_Tint(Light_Color);
}

void EnemyMother::RestoreLight() {
    // A light at zero alpha is not written, since the saved tint could make it show again. The
    // handle is cleared in either case.
    if (LightC* light = GetRecolouredLight(); light != nullptr && light->GetTint().w > 0.0f) {
        light->Change_Tint(savedTint_);
    }
    recolouredLight_ = EntityHandle();
}

LightC* EnemyMother::GetRecolouredLight() const {
    const Entity* light = recolouredLight_.Get();
    return light != nullptr ? light->GetComponent<LightC>() : nullptr;
}

// Looks for a light near the player, not near herself. A lit one within Player_Dist is preferred;
// failing that she screams at an unlit one, if a scream is ready, and goes there. With neither she
// returns to Idle through Rest.
void EnemyMother::SeekLight() {
    const Vector2D player = PlayerPosition();
    bool found = false;
    float nearest = 0.0f;
    bool litFound = false;
    Vector2D lit;
    Entity* unlit = nullptr;
    const EntityList* list = GetEntityList();
    for (Component* component : list != nullptr ? list->GetComponents(ComponentTypes::Light)
                                                : std::vector<Component*>{}) {
        Entity& owner = *component->GetOwner();
        const RigidBodyC* body = owner.GetComponent<RigidBodyC>();
        // A light object without a body has no place to be measured from.
        if (!IsLightObject(owner) || body == nullptr) {
            continue;
        }
        const float distance = Distance(body->Position, player);
        // On equal distances the light found earlier is kept.
        if (found && distance >= nearest) {
            continue;
        }
        found = true;
        nearest = distance;
        if (static_cast<LightC*>(component)->IsTurnedOn()) {
            litFound = true;
            lit = body->Position;
        } else {
            unlit = &owner;
        }
    }
    if (litFound && Distance(lit, player) < Player_Dist) {
        GoToward(lit, false);
    } else if (unlit != nullptr && screamReady_ &&
               Distance(unlit->GetTransform().position, player) < Player_Dist) {
        // Copied before the scream, whose trigger and events may act on the light.
        const Vector2D target = unlit->GetTransform().position;
        Scream(*unlit);
        screamReady_ = false;
        screamReadyTimer_.Start();
        GoToward(target, false);
    } else {
        SetState(Idle);
    }
    if (sound_ != nullptr) {
        sound_->StopLSFX(WanderDark_SoundID);
    }
}

// Draws the line to the light's socket if it has one, otherwise to its origin, then sets off the
// light's own trigger. Callers reset screamReady_ themselves.
void EnemyMother::Scream(Entity& light) {
    PlaySound(Scream2_SoundID);
    ChangeAnimation(Scream_AnimID);
    if (IsLightObject(light)) {
        const SocketC* socket = light.GetComponent<SocketC>();
        SpawnLine(socket != nullptr ? socket->GetPosition() : light.GetTransform().position);
        if (EventObject* trigger = light.GetComponent<EventObject>()) {
            trigger->Activate();
        }
    }
    RunEvents(Scream2_Event);
}

void EnemyMother::Activate_Lights() {
    PlaySound(Scream2_SoundID);
    ChangeAnimation(Scream_AnimID);
    // Without an entity list the sound, animation and events still happen.
    if (const EntityList* list = GetEntityList()) {
        for (Component* component : list->GetComponents(ComponentTypes::Light)) {
            if (IsLightObject(*component->GetOwner())) {
                static_cast<LightC*>(component)->Turn_On();
            }
        }
    }
    RunEvents(Scream2_Event);
}

// Reached from screamTimer_ or as a registered function. It doesn't activate dolls directly but
// runs their wake events.
void EnemyMother::Activate_Dolls() {
    PlaySound(Scream1_SoundID);
    ChangeAnimation(Scream_AnimID);
    RunEvents(Scream1_Event);
    const EntityList* list = GetEntityList();
    if (list == nullptr) {
        return;
    }
    const Vector2D own = Position();
    for (Component* component : list->GetComponents(ComponentTypes::EnemyDoll)) {
        EnemyDoll& doll = *static_cast<EnemyDoll*>(component);
        const Vector2D offset = doll.GetPosition() - own;
        // The squared distance is compared, so a Doll_Range of 4 reaches dolls less than 2 away.
        // Dolls already active are passed over.
        if (doll.IsActive() || offset.x * offset.x + offset.y * offset.y >= Doll_Range) {
            continue;
        }
        // Set before the wake events, so a doll they start already knows whom to call.
        doll.SetMother(*this);
        doll.RunWakeEvents();
        SpawnLine(doll.GetOwner()->GetTransform().position);
    }
}

// Only the end point is set here. A missing creator, object or emitter means no line.
void EnemyMother::SpawnLine(const Vector2D& end) {
    Entity* line = creator_ != nullptr ? creator_->CreateObject(kLinePrefab) : nullptr;
    if (LineEmitterC* emitter = line != nullptr ? line->GetComponent<LineEmitterC>() : nullptr) {
        emitter->SetFinalLinePos(end);
    }
}

void EnemyMother::Whisper() {
    const PlayerC* player = player_.Get();
    if (player == nullptr || Whisper_SoundIDs.empty()) {
        return;
    }
    // Entry 0 is for a lit player and the rest are for the dark: with three sounds, an unlit
    // player hears 1 or 2. A list of one is silent in the dark.
    if (player->IsLit()) {
        if (CurrentState() != Kill) {
            PlaySound(Whisper_SoundIDs.front());
        }
    } else if (Whisper_SoundIDs.size() > 1) {
        PlaySound(Whisper_SoundIDs[static_cast<size_t>(RandomInt(1, static_cast<int>(Whisper_SoundIDs.size()) - 1))]);
    }
}

void EnemyMother::OnCollision(Entity* other) {
    if (other == nullptr || !IsLightObject(*other)) {
        return;
    }
    inLight_ = other->GetComponent<LightC>()->IsTurnedOn();
    // Touching an unlit light sets off the same scream as SeekLight, sharing its waiting time, but
    // she stays where she is.
    if (!inLight_ && CurrentState() == Idle && screamReady_) {
        Scream(*other);
        screamReady_ = false;
        screamReadyTimer_.Start();
    }
}

void EnemyMother::OnCollisionExit(Entity* other) {
    if (other == nullptr || !IsLightObject(*other)) {
        return;
    }
    inLight_ = false;
    LightC* light = other->GetComponent<LightC>();
    if (light == GetRecolouredLight()) {
        Vector4 tint = savedTint_;
        if (light->GetTint().w == 0.0f) {
            // Gives the colour back but keeps an invisible light invisible: a saved (1, 1, 1, 0.8)
            // is written as (1, 1, 1, 0). RestoreLight would leave such a light untouched.
            tint.w = 0.0f;
        }
        light->Change_Tint(tint);
        recolouredLight_ = EntityHandle();
    }
}

void EnemyMother::PlaySound(int index) {
    if (sound_ != nullptr) {
        sound_->PlaySFX(index);
    }
}

void EnemyMother::ChangeAnimation(int state) {
    if (animator_ != nullptr) {
        animator_->Change_State(state, false);
    }
}

// Also clears any vertical velocity.
void EnemyMother::SetHorizontalVelocity(float vx) {
    if (body_ != nullptr) {
        body_->SetVelocity(Vector2D(vx, 0.0f));
    }
}

Vector2D EnemyMother::Position() const { return body_ != nullptr ? body_->Position : Vector2D(); }

// Without a player this is a default Vector2D, so callers that need a real position should test
// PlayerLit or PlayerSeen first.
Vector2D EnemyMother::PlayerPosition() const {
    const PlayerC* player = player_.Get();
    return player != nullptr ? player->GetBodyPosition() : Vector2D();
}

float EnemyMother::PlayerDistance() const { return Distance(PlayerPosition(), Position()); }

// Ignores hiding, which PlayerSeen adds. Both are false without a player, so a true answer allows
// player_ to be dereferenced.
bool EnemyMother::PlayerLit() const {
    const PlayerC* player = player_.Get();
    return player != nullptr && player->IsLit();
}

bool EnemyMother::PlayerSeen() const {
    const PlayerC* player = player_.Get();
    return player != nullptr && player->IsLit() && !player->IsHidden();
}
