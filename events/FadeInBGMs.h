#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Fade_In_BGM" event: its type number and XML name only, until its own code
// replaces this file.
class FadeInBGMs final : public PlaceholderEvent<EventTypes::FadeInBGMs> {};
