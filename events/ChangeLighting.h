#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Change_Lighting" event: its type number and XML name only, until its own code
// replaces this file.
class ChangeLighting final : public PlaceholderEvent<EventTypes::ChangeLighting> {};
