#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Toggle_HUD" event: its type number and XML name only, until its own code
// replaces this file.
class ToggleHUD final : public PlaceholderEvent<EventTypes::ToggleHUD> {};
