#pragma once

#include "ai/DisabledFlash.h"
#include "ai/PlayerLink.h"
#include "core/Timer.h"
#include "core/Vector2D.h"
#include "events/Event.h"
#include "world/Component.h"
#include "world/EntityHandle.h"

class EnemyMother;
class LightC;
class MeshC;
class PlayerC;
class RigidBodyC;
class SoundC;

// A floating doll, dormant until activated. Active, it drifts left and right with a bob, pausing
// now and then and turning at walls and exits; a player it sees ahead or touches is chased until
// the player hides. It goes dormant again Deactivate_Time after its activation.
class EnemyDoll final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::EnemyDoll;
    enum State { Dormant = 0, Drifting = 1, Chasing = 2, Pausing = 4 };

    EnemyDoll();
    ~EnemyDoll() override;

    void Initialize() override;
    void Update(float dt) override;
    void OnCollision(Entity* other) override;

    void Activate_Doll();
    bool IsActive() const { return state_ != Dormant; }
    int GetState() const { return state_; }
    bool IsFacingLeft() const { return facingLeft_; }
    Vector2D GetPosition() const;
    void RunWakeEvents() { RunEvents(Wake_Events); }
    // The mother it calls after the player during a chase.
    void SetMother(const EnemyMother& mother);
    EnemyMother* GetMother() const;

    // The Disable_Enemy event's flag.
    bool IsEnemyDisabled() const { return flash_.IsDisabled(); }
    void SetEnemyDisabled(bool disabled) { flash_.SetDisabled(disabled); }

    float Move_Speed = 1.0f;
    float Disable_Duration = 0.5f;
    float Float_Rate = 0.2f;
    float Float_Amplitude = 15.0f;
    float Patrol_Range = 1.0f;
    float Sight_Range = 0.1f;
    float Min_Wait = 0.5f;
    float Max_Wait = 2.0f;
    float Min_Stop = 3.0f;
    float Max_Stop = 5.0f;
    float Deactivate_Time = 10.0f;
    float Follow_Interval = 1.0f;
    float Follow_Speed = 1.0f;
    EventList Hug_Events;
    EventList Death_Events;
    EventList Wake_Events;
    bool Start_Activated = false;
    float Disabled_Offset = 0.0f;
    float Enabled_Offset = 0.0f;
    int Chase_Sound_ID = 0;
    int Idle_Sound_ID = 0;

private:
    void StepDrifting(float dt);
    void StepPausing(float dt);
    void StepChasing(float dt);
    // Starts a chase at a player seen ahead within Sight_Range.
    void CheckSight();
    bool IsAhead(float targetX) const;
    void Bob();
    void SetHorizontalVelocity(float speed, float dt);
    void TurnAround();
    void ApplyFacing(bool left);
    // Starts the loop `start` and stops `stop` on the owner's sound.
    void SwitchLoops(int start, int stop);
    // The chase's end: player particles off, calls stopped.
    void EndChase();
    void OnSpellEnd();
    // The mother, if any, chases the player; the call sound.
    void CallMother();
    void GoDormant();
    float X() const;

    RigidBodyC* body_ = nullptr;
    MeshC* mesh_ = nullptr;
    SoundC* sound_ = nullptr;
    LightC* light_ = nullptr;
    PlayerLink player_;
    EntityHandle mother_;
    DisabledFlash flash_{Vector4(1.0f, 0.0f, 0.0f, 1.0f)};

    int state_ = Dormant;
    bool facingLeft_ = false;
    bool chasing_ = false;
    bool pauseDrawn_ = false;
    float phase_ = 0.0f;
    float baseHeight_ = 0.0f;
    Timer turnTimer_;
    Timer spellTimer_;
    Timer dormancyTimer_;
    Timer followTimer_;
};
