#pragma once

#include "events/UnbuiltEvent.h"

// "Wait_For_Particles": waits until the owner's particles are gone. Its parameters only, until what it acts on exists.
class WaitForParticles final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::WaitForParticles;
};
