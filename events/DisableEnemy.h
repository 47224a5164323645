#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Disable_Enemy" event: its type number and XML name only, until its own code
// replaces this file.
class DisableEnemy final : public PlaceholderEvent<EventTypes::DisableEnemy> {};
