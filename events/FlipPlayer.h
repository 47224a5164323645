#pragma once

#include "events/UnbuiltEvent.h"

// "Flip_Player": the player turns around.
// Its parameters only, until what it acts on exists.
class FlipPlayer final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::FlipPlayer;
};
