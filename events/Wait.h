#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Wait" event: its type number and XML name only, until its own code
// replaces this file.
class Wait final : public PlaceholderEvent<EventTypes::Wait> {};
