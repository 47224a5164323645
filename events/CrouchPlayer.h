#pragma once

#include "events/PlayerCommand.h"

// "Crouch_Player": the player crouches.
class CrouchPlayer final : public PlayerCommand<EventTypes::CrouchPlayer, &PlayerC::Crouch> {};
