#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Set_Global_Variable" event: its type number and XML name only, until its own code
// replaces this file.
class SetGlobalVariable final : public PlaceholderEvent<EventTypes::SetGlobalVariable> {};
