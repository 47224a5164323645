#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Toggle_Space" event: its type number and XML name only, until its own code
// replaces this file.
class ToggleSpace final : public PlaceholderEvent<EventTypes::ToggleSpace> {};
