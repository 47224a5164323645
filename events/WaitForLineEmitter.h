#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "WaitForLineEmitter" event: its type number and XML name only, until its own code
// replaces this file.
class WaitForLineEmitter final : public PlaceholderEvent<EventTypes::WaitForLineEmitter> {};
