#pragma once

#include <vector>

#include "ai/DisabledFlash.h"
#include "ai/PlayerLink.h"
#include "ai/SkeletonAI.h"
#include "core/Timer.h"
#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "events/Event.h"
#include "world/Component.h"
#include "world/EntityHandle.h"

class AnimatorC;
class CreatorC;
class LightC;
class MeshC;
class RigidBodyC;
class SoundC;

// An enemy drawn to light. It wanders; it sees the player only in a lit light object, turns that
// light to its own colour, rushes over and, within Kill_Range, lunges in a kill animation that
// spawns a kill object. Left in the dark, or far from the player, it looks for a light near the
// player and screams an unlit one on. It wakes the dolls around it, whispers, hears noises and
// can be sent after the player by a doll.
class EnemyMother final : public SkeletonAI, public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::EnemyMother;
    enum State { Idle = 0, Alert = 1, Move = 2, Kill = 3, Rest = 4 };

    EnemyMother();
    ~EnemyMother() override;

    void Reset() override {}

    void Initialize() override;
    void Update(float dt) override;
    void OnCollision(Entity* other) override;
    void OnCollisionExit(Entity* other) override;

    // A noise (sighting false) or a sighting of the player at a world position.
    void AlertAt(const Vector2D& position, bool sighting);
    // Sent by a doll: alert at the player, and kill on arrival unless the player hides.
    void ChasePlayer();
    void StopChase() { dollChase_ = false; }
    void SetState(int state);
    void SeekLight();

    void Activate_Lights();
    void Alert_Mother(Vector2D position) { AlertAt(position, false); }
    void Activate_Dolls();

    bool IsInLight() const { return inLight_; }
    bool IsScreamReady() const { return screamReady_; }
    const Vector2D& GetAlertTarget() const { return alertTarget_; }
    // The light shown in Light_Color, or null.
    LightC* GetRecolouredLight() const;
    Entity* GetKillObject() const { return killObject_.Get(); }

    // The Disable_Enemy event's flag.
    bool IsEnemyDisabled() const { return flash_.IsDisabled(); }
    void SetEnemyDisabled(bool disabled) { flash_.SetDisabled(disabled); }

    float Idle_Speed = 1.0f;
    float Alert_Speed = 1.0f;
    float Max_Alert_Speed = 10.0f;
    float Min_Alert_Speed = 1.0f;
    float Alert_Slow_Rate = 5.0f;
    float Alert_Time = 0.5f;
    float Kill_Range = 1.0f;
    float Move_Interval = 1.0f;
    float Scream_Interval = 1.0f;
    float Scream_Time = 5.0f;
    float Rest_Time = 0.5f;
    float Dark_Time = 10.0f;
    int Max_Dolls = 5;
    float Doll_Interval = 0.3f;
    float Doll_Range = 2.0f;
    float Player_Dist = 2.0f;
    float Whisper_Interval = 5.0f;
    std::vector<int> Whisper_SoundIDs;
    int Scream1_SoundID = 0;
    int Scream2_SoundID = 1;
    int Scream3_SoundID = 2;
    int WanderDark_SoundID = 0;
    int Alert_SoundID = 0;
    int Idle_AnimID = 0;
    int Alert_AnimID = 2;
    int Scream_AnimID = 4;
    int Kill_AnimID = 5;
    int Kill_Frame = 21;
    int Kill_PrefabID = 3;
    float Kill_Offset = 0.05f;
    EventList Scream1_Event;
    EventList Scream2_Event;
    Vector4 Light_Color{0.0f, 0.0f, 0.0f, 0.0f};
    float Disable_Duration = 0.5f;

private:
    void StepIdle(float dt);
    void StepAlert(float dt);
    void StepKill(float dt);
    void MoveKillObject(int frame);
    void Lunge(int frame, float dt);
    // Sets Kill within Kill_Range of the player, else alerts at it.
    void KillOrAlert();
    void AlertAtPlayer();
    // Alert target, target distance, Alert and its timer as the current state allows.
    void GoToward(const Vector2D& position, bool sighting);
    void Wander(float dt);
    void FollowLight();
    // The player's current light takes Light_Color.
    void RecolourPlayerLight();
    // The recoloured light gets its tint back (only while its alpha is above 0) and is forgotten.
    void RestoreLight();
    void Scream(Entity& light);
    void Whisper();
    // Spawns creator object 2, its line ending at `end`; whether it was spawned.
    void SpawnLine(const Vector2D& end);
    void PlaySound(int index);
    void ChangeAnimation(int state);
    void SetHorizontalVelocity(float vx);
    Vector2D Position() const;
    Vector2D PlayerPosition() const;
    float PlayerDistance() const;
    bool PlayerSeen() const;
    bool PlayerLit() const;

    AnimatorC* animator_ = nullptr;
    MeshC* mesh_ = nullptr;
    RigidBodyC* body_ = nullptr;
    SoundC* sound_ = nullptr;
    CreatorC* creator_ = nullptr;
    PlayerLink player_;
    DisabledFlash flash_{Vector4(1.0f, 0.0f, 0.0f, 1.0f)};

    int savedState_ = Idle;
    Vector2D alertTarget_;
    Vector2D killTarget_;
    float targetDistance_ = 0.0f;
    bool inLight_ = false;
    bool direction_ = false;
    bool dollChase_ = false;
    bool lastAlertSighting_ = false;
    bool screamReady_ = false;
    EntityHandle killObject_;
    EntityHandle recolouredLight_;
    Vector4 savedTint_;

    Timer directionTimer_;
    Timer screamTimer_;
    Timer whisperTimer_;
    Timer restTimer_;
    Timer alertTimer_;
    Timer screamReadyTimer_;
    Timer darkTimer_;
};
