#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Button_Settings_Event" event: its type number and XML name only, until its own code
// replaces this file.
class BtnSettingsEvent final : public PlaceholderEvent<EventTypes::BtnSettingsEvent> {};
