#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Move_Camera" event: its type number and XML name only, until its own code
// replaces this file.
class MoveCamera final : public PlaceholderEvent<EventTypes::MoveCamera> {};
