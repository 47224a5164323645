#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Exit_Game" event: its type number and XML name only, until its own code
// replaces this file.
class ExitGame final : public PlaceholderEvent<EventTypes::ExitGame> {};
