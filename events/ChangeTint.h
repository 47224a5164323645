#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Change_Tint" event: its type number and XML name only, until its own code
// replaces this file.
class ChangeTint final : public PlaceholderEvent<EventTypes::ChangeTint> {};
