#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Activate_Function" event: its type number and XML name only, until its own code
// replaces this file.
class ActivateFunction final : public PlaceholderEvent<EventTypes::ActivateFunction> {};
