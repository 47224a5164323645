#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Crouch_Player" event: its type number and XML name only, until its own code
// replaces this file.
class CrouchPlayer final : public PlaceholderEvent<EventTypes::CrouchPlayer> {};
