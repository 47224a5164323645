#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Blur_Screen" event: its type number and XML name only, until its own code
// replaces this file.
class BlurScreen final : public PlaceholderEvent<EventTypes::BlurScreen> {};
