#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Enable_Player" event: its type number and XML name only, until its own code
// replaces this file.
class EnablePlayer final : public PlaceholderEvent<EventTypes::EnablePlayer> {};
