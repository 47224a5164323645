#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Create_Ripple" event: its type number and XML name only, until its own code
// replaces this file.
class CreateRipple final : public PlaceholderEvent<EventTypes::CreateRipple> {};
