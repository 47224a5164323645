#pragma once

#include "ai/DisabledFlash.h"
#include "core/Timer.h"
#include "events/Event.h"
#include "world/Component.h"

class AnimatorC;
class LightC;
class MeshC;
class SoundC;

// A stationary enemy that breathes (its sprite and light swell and shrink) and kills the player
// on contact. A pickable or carryable object thrown or carried into it is destroyed and stuns it
// for Disable_Time, during which it neither breathes nor kills; "Start_Flash" makes it flash
// faster and faster through the stun.
class EnemyStatic final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::EnemyStatic;

    EnemyStatic();
    ~EnemyStatic() override;

    void Initialize() override;
    void Update(float dt) override;
    void OnCollision(Entity* other) override;

    void Start_Flash();
    bool IsStunned() const { return stunned_; }

    // The Disable_Enemy event's flag.
    bool IsEnemyDisabled() const { return flash_.IsDisabled(); }
    void SetEnemyDisabled(bool disabled) { flash_.SetDisabled(disabled); }

    float Disable_Time = 2.0f;
    float Min_Flash_Interval = 0.3f;
    float Max_Flash_Interval = 0.1f;
    float Breath_Rate = 1.002f;
    float Breath_Interval = 1.0f;
    int State1_AnimID = 0;
    int State2_AnimID = 1;
    int State1_SoundID = 0;
    int State2_SoundID = 1;
    EventList Event_List;
    float Disable_Duration = 0.5f;

private:
    // The second animation, the idle loop stopped, the strike sound and Event_List.
    void Strike();
    void Stun(Entity& object);
    void EndStun();
    void FlashStep();
    void Breathe();
    void ChangeAnimation(int state);
    void SetOverlay(const Vector4& overlay);

    AnimatorC* animator_ = nullptr;
    SoundC* sound_ = nullptr;
    MeshC* mesh_ = nullptr;
    LightC* light_ = nullptr;
    DisabledFlash flash_{Vector4(1.0f, 0.0f, 0.0f, 1.0f)};

    bool stunned_ = false;
    float flashPeriod_ = 0.0f;
    float flashStep_ = 0.0f;
    Timer stunTimer_;
    Timer flashTimer_;
    Timer breathTimer_;
};
