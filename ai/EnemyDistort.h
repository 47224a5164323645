#pragma once

#include <vector>

#include "ai/DisabledFlash.h"
#include "ai/PlayerLink.h"
#include "ai/SkeletonAI.h"
#include "core/Timer.h"
#include "core/Vector2D.h"
#include "events/Event.h"
#include "world/Component.h"

class AlertC;
class AnimatorC;
class CreatorC;
class MeshC;
class RigidBodyC;
class SoundC;

// The warping enemy: drifts left and right, turning now and then at random or at a blocking body,
// and cries at random intervals. A player right at it raises an alert and, half a second later, a
// dash that leaves afterimages. A noise makes it warp out, jump to the noise's x and warp in.
// Touching the player kills it while the enemy is at least half visible.
class EnemyDistort final : public SkeletonAI, public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::EnemyDistort;

    enum State { Wander = 0, WarpIn, WarpOut, Attack, AttackWait, Alerted };

    EnemyDistort();
    ~EnemyDistort() override;

    void Initialize() override;
    void Update(float dt) override;
    void OnCollision(Entity* other) override;
    // The watchdog has nothing to undo.
    void Reset() override {}

    // A noise at a world position.
    void Attract(const Vector2D& position);
    // The Disable_Enemy event's flag: while set the enemy only flashes white.
    bool IsEnemyDisabled() const { return flash_.IsDisabled(); }
    void SetEnemyDisabled(bool disabled) { flash_.SetDisabled(disabled); }

    bool IsMovingLeft() const { return movingLeft_; }
    const Vector2D& WarpTarget() const { return warpTarget_; }
    float CryInterval() const { return cryInterval_; }

    float Range = 0.2f;
    float Min_Range = 0.0f;
    float Warp_Time = 0.5f;
    float Move_Time = 1.0f;
    float Move_Speed = 0.1f;
    float Cooldown_Time = 1.0f;
    int State1_AnimID = 0;
    int State2_AnimID = 1;
    int State3_AnimID = 0;
    int Default_SoundID = 0;
    int Warp_In_SoundID = 2;
    int Alert_SoundID = 4;
    float Stun_Duration = 0.0f;
    float Disable_Duration = 0.5f;
    float Flash_Interval = 0.1f;
    float Cry_Interval_Max = 0.0f;
    float Cry_Interval_Min = 0.0f;
    EventList Warp_In;
    EventList Warp_Out;
    float Attack_Range = 0.01f;
    std::vector<int> Cry_Sounds;

private:
    bool Linked() const;
    float X() const;
    float Alpha() const;
    // The owner's event queue is not empty.
    bool Busy() const;
    void Enter(State state);
    void Drift(float speed);

    void StepWander();
    void StepWarpOut();
    void StepWarpIn();
    void StepAttack(float dt);
    void NoticePlayer();
    void ArmCry();
    void Warp_To_Position();

    // Timer callbacks.
    void Jump();
    void Turn();
    void Cry();
    void StartDash();

    MeshC* mesh_ = nullptr;
    AnimatorC* animator_ = nullptr;
    SoundC* sound_ = nullptr;
    RigidBodyC* body_ = nullptr;
    // Required for the alert, whose marker it spawns.
    CreatorC* creator_ = nullptr;
    AlertC* alert_ = nullptr;
    PlayerLink player_;

    bool movingLeft_ = false;
    bool warping_ = false;
    bool cryArmed_ = false;
    Vector2D warpTarget_;
    float cryInterval_ = 0.0f;
    float afterimageClock_ = 0.0f;
    float attackTime_ = 0.0f;
    DisabledFlash flash_{Vector4(1.0f, 1.0f, 1.0f, 1.0f)};

    Timer warp_;
    Timer turn_;
    Timer cooldown_;
    Timer cry_;
};
