#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Fade_Out_BGM" event: its type number and XML name only, until its own code
// replaces this file.
class FadeOutBGMs final : public PlaceholderEvent<EventTypes::FadeOutBGMs> {};
