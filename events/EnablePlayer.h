#pragma once

#include "events/UnbuiltEvent.h"

// "Enable_Player": unlocks the player's controls.
// Its parameters only, until what it acts on exists.
class EnablePlayer final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::EnablePlayer;
};
