#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Toggle_Component" event: its type number and XML name only, until its own code
// replaces this file.
class ToggleComponent final : public PlaceholderEvent<EventTypes::ToggleComponent> {};
