#pragma once

#include "events/EffectWait.h"

// "Wait_For_Particles": stops the owner's particle system spawning and waits until its live
// particles are gone.
class WaitForParticles final : public EffectWait {
public:
    static constexpr EventType kType = EventTypes::WaitForParticles;

private:
    std::function<void()> Watch(Entity& owner, bool* flag) override;
};
