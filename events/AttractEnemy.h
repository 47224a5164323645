#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Attract_Enemy" event: its type number and XML name only, until its own code
// replaces this file.
class AttractEnemy final : public PlaceholderEvent<EventTypes::AttractEnemy> {};
