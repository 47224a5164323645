#pragma once

#include "events/PlayerCommand.h"

// "Uncrouch_Player": the player stands up.
class UncrouchPlayer final : public PlayerCommand<EventTypes::UncrouchPlayer, &PlayerC::Uncrouch> {};
