#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Restart_Level" event: its type number and XML name only, until its own code
// replaces this file.
class RestartLevel final : public PlaceholderEvent<EventTypes::RestartLevel> {};
