#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Create_Textbox" event: its type number and XML name only, until its own code
// replaces this file.
class CreateTextBox final : public PlaceholderEvent<EventTypes::CreateTextBox> {};
