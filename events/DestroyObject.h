#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Destroy_Object" event: its type number and XML name only, until its own code
// replaces this file.
class DestroyObject final : public PlaceholderEvent<EventTypes::DestroyObject> {};
