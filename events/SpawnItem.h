#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Spawn_Item" event: its type number and XML name only, until its own code
// replaces this file.
class SpawnItem final : public PlaceholderEvent<EventTypes::SpawnItem> {};
