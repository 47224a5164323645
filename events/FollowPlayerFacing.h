#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Follow_Player_Facing" event: its type number and XML name only, until its own code
// replaces this file.
class FollowPlayerFacing final : public PlaceholderEvent<EventTypes::FollowPlayerFacing> {};
