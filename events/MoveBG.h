#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Move_BG" event: its type number and XML name only, until its own code
// replaces this file.
class MoveBG final : public PlaceholderEvent<EventTypes::MoveBG> {};
