#pragma once

#include "events/PlayerCommand.h"

// "Flip_Player": the player turns around.
class FlipPlayer final : public PlayerCommand<EventTypes::FlipPlayer, &PlayerC::Flip> {};
