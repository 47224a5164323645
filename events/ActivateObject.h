#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Activate_Object" event: its type number and XML name only, until its own code
// replaces this file.
class ActivateObject final : public PlaceholderEvent<EventTypes::ActivateObject> {};
