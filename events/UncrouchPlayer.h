#pragma once

#include "events/UnbuiltEvent.h"

// "Uncrouch_Player": the player stands up.
// Its parameters only, until what it acts on exists.
class UncrouchPlayer final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::UncrouchPlayer;
};
