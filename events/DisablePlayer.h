#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Disable_Player" event: its type number and XML name only, until its own code
// replaces this file.
class DisablePlayer final : public PlaceholderEvent<EventTypes::DisablePlayer> {};
