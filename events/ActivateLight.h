#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Activate_Light" event: its type number and XML name only, until its own code
// replaces this file.
class ActivateLight final : public PlaceholderEvent<EventTypes::ActivateLight> {};
