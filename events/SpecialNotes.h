#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Special_Note" event: its type number and XML name only, until its own code
// replaces this file.
class SpecialNotes final : public PlaceholderEvent<EventTypes::SpecialNotes> {};
