#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Fade_Out_LSFX" event: its type number and XML name only, until its own code
// replaces this file.
class FadeOutLSFX final : public PlaceholderEvent<EventTypes::FadeOutLSFX> {};
