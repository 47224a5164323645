#pragma once

#include "events/UnbuiltEvent.h"

// "Crouch_Player": the player crouches.
// Its parameters only, until what it acts on exists.
class CrouchPlayer final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::CrouchPlayer;
};
