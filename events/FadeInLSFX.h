#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Fade_In_LSFX" event: its type number and XML name only, until its own code
// replaces this file.
class FadeInLSFX final : public PlaceholderEvent<EventTypes::FadeInLSFX> {};
