#pragma once

#include "events/PlayerCommand.h"

// "Enable_Player": unlocks the player's controls.
class EnablePlayer final : public PlayerCommand<EventTypes::EnablePlayer, &PlayerC::EnableControls> {};
