#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Wait_For_Particles" event: its type number and XML name only, until its own code
// replaces this file.
class WaitForParticles final : public PlaceholderEvent<EventTypes::WaitForParticles> {};
