#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Reset_Data" event: its type number and XML name only, until its own code
// replaces this file.
class ResetLevelData final : public PlaceholderEvent<EventTypes::ResetLevelData> {};
