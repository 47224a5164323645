#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Button_Event" event: its type number and XML name only, until its own code
// replaces this file.
class ButtonEvent final : public PlaceholderEvent<EventTypes::ButtonEvent> {};
