#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Text_Transition" event: its type number and XML name only, until its own code
// replaces this file.
class TextTransition final : public PlaceholderEvent<EventTypes::TextTransition> {};
