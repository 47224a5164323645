#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Switch_Levels" event: its type number and XML name only, until its own code
// replaces this file.
class LevelTransit final : public PlaceholderEvent<EventTypes::LevelTransit> {};
