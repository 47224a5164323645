#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Uncrouch_Player" event: its type number and XML name only, until its own code
// replaces this file.
class UncrouchPlayer final : public PlaceholderEvent<EventTypes::UncrouchPlayer> {};
