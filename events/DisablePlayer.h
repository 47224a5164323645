#pragma once

#include "events/PlayerCommand.h"

// "Disable_Player": locks the player's controls.
class DisablePlayer final : public PlayerCommand<EventTypes::DisablePlayer, &PlayerC::DisableControls> {};
