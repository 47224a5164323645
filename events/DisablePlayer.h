#pragma once

#include "events/UnbuiltEvent.h"

// "Disable_Player": locks the player's controls.
// Its parameters only, until what it acts on exists.
class DisablePlayer final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::DisablePlayer;
};
