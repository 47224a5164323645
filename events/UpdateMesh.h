#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Update_Mesh" event: its type number and XML name only, until its own code
// replaces this file.
class UpdateMesh final : public PlaceholderEvent<EventTypes::UpdateMesh> {};
