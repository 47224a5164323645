#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Fade_Space" event: its type number and XML name only, until its own code
// replaces this file.
class FadeSpace final : public PlaceholderEvent<EventTypes::FadeSpace> {};
