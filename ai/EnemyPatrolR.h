#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ai/DisabledFlash.h"
#include "ai/PlayerLink.h"
#include "ai/SkeletonAI.h"
#include "ai/StateSoundEntries.h"
#include "core/Timer.h"
#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "world/Component.h"

class AlertC;
class AnimatorC;
class CreatorC;
class MeshC;
class PlayerC;
class RigidBodyC;
class SoundC;
class TransformC;

// The patrolling enemy: walks its route back and forth, waiting at each point; sees the player
// within a horizontal distance, raises an alert, walks to where it saw the player or heard a noise,
// lingers, walks back to its route, and pounces on a player within attack range. Touching the
// player kills it.
class EnemyPatrolR final : public SkeletonAI, public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::EnemyPatrolR;

    enum State { Idle = 0, Patrol, Alert, Investigate, Attack, Linger };

    EnemyPatrolR();
    ~EnemyPatrolR() override;

    void Initialize() override;
    void Update(float dt) override;
    void OnCollision(Entity* other) override;
    void DebugDraw() override;
    // The watchdog: back to the start of the current leg.
    void Reset() override;

    // A noise of that strength at a world position.
    void Attract(const Vector2D& position, float strength);
    // While set the enemy only flashes its colour overlay.
    void SetEnemyDisabled(bool disabled) { flash_.SetDisabled(disabled); }
    bool IsEnemyDisabled() const { return flash_.IsDisabled(); }

    const Vector2D& Target() const { return target_; }
    bool IsReturning() const { return returning_; }
    // The route point the current leg starts from.
    std::size_t CurrentPoint() const { return currentPoint_; }
    const std::vector<StateSound>& Sounds() const { return sounds_; }
    // Shared by every patrolling enemy of the process.
    static bool RouteGoesForward() { return routeForward_; }

    float Detection_Multipler = 2.0f;
    std::vector<std::string> Sound_Array;
    std::vector<Vector2D> Patrol_Positions;
    Vector2D Attack_Speed{10.0f, 30.0f};
    float Attack_Range = 0.0f;
    float Detection_Range = 0.0f;
    float Linger_Duration = 0.0f;
    float Investigation_Duration = 0.0f;
    float Patrol_Duration = 0.0f;
    float Patrol_Speed = 0.0f;
    float Investigation_Speed = 0.0f;
    float Disable_Duration = 0.5f;

private:
    // Every sibling the steps use is there (a missing one is logged at linking).
    bool Linked() const;
    float X() const;
    bool PlayerVisible() const;
    // Horizontal distance to the player; never within reach without one.
    float PlayerDistance() const;
    Vector2D PlayerPosition() const;
    // Turns the mesh when it faces away from d; at d = 0 a left-facing mesh turns when turnAtZero.
    void FaceToward(float d, bool turnAtZero);
    void Enter(State state, bool walking = false);
    void Animate(int state);
    void ResumeAnimator();
    void PlayStateSounds(State state);
    void TickTimers(float dt);

    void StepIdle();
    void StepPatrol(float dt);
    // On seeing the player.
    void LeavePatrol(State state);
    void StepAlert();
    void StepInvestigate();
    void StepAttack();
    void StepLinger();
    void TurnToLegStart();
    void Pounce();
    void EndAttack();

    // Timer callbacks.
    void HeadForTarget();
    void NextLeg();
    void AfterAttack();
    void Nothing() {}

    // The point after `point` in the shared route direction, which turns at either end.
    std::size_t NextPoint(std::size_t point);
    // A route point; a route of fewer than two points stands at its one point (or at home).
    Vector2D Point(std::size_t index) const;

    CreatorC* creator_ = nullptr;
    AlertC* alert_ = nullptr;
    MeshC* mesh_ = nullptr;
    RigidBodyC* body_ = nullptr;
    TransformC* transform_ = nullptr;
    AnimatorC* animator_ = nullptr;
    SoundC* sound_ = nullptr;
    PlayerLink player_;

    bool entered_ = false;
    bool walkingToTarget_ = false;
    bool killed_ = false;
    bool legDirection_ = false;
    bool returning_ = false;
    bool attackRestart_ = false;
    float loudest_ = 0.0f;
    Vector2D target_;
    Vector2D investigateDirection_;
    Vector2D moveDirection_;
    Vector2D legStart_;
    Vector2D legEnd_;
    Vector2D facing_;
    std::size_t currentPoint_ = 0;
    Vector2D home_;
    std::vector<StateSound> sounds_;
    DisabledFlash flash_{Vector4(1.0f, 1.0f, 1.0f, 1.0f)};

    Timer wait_;
    Timer attack_;
    Timer linger_;
    Timer investigation_;
    Timer alertTimer_;

    static bool routeForward_;
};
