#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Move_Object" event: its type number and XML name only, until its own code
// replaces this file.
class MoveObject final : public PlaceholderEvent<EventTypes::MoveObject> {};
