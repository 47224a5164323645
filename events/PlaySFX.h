#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Play_SFX" event: its type number and XML name only, until its own code
// replaces this file.
class PlaySFX final : public PlaceholderEvent<EventTypes::PlaySFX> {};
