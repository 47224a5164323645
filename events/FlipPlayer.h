#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Flip_Player" event: its type number and XML name only, until its own code
// replaces this file.
class FlipPlayer final : public PlaceholderEvent<EventTypes::FlipPlayer> {};
