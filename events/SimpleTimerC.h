#pragma once

#include "core/Timer.h"
#include "events/Event.h"
#include "world/Component.h"

// Runs its event list when the player first comes near, then every TimerCooldown seconds (spread by
// Interval_Rand) that the player spends near while its entity runs no events, Times_To_Play times
// or forever.
class SimpleTimerC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::SimpleTimer;

    SimpleTimerC();
    ~SimpleTimerC() override;

    void Initialize() override;
    void Update(float dt) override;

    float TimerCooldown = 0.0f;
    float Interval_Rand = 0.0f;
    bool Active = false;
    int Times_To_Play = 0;
    EventList Events;

private:
    void Activate_Timer() { Active = true; }
    void Deactivate_Timer() { Active = false; }
    void Run();
    void Rearm(float duration);

    float interval_ = 1.0f;
    bool ticking_ = true;
    bool firstApproach_ = true;
    int played_ = 0;
    Timer timer_;
};
