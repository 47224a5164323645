#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Change_Lighting_World" event: its type number and XML name only, until its own code
// replaces this file.
class ChangeLightingWorld final : public PlaceholderEvent<EventTypes::ChangeLightingWorld> {};
