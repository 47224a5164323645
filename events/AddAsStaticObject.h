#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Add_Object_To_Quadtree" event: its type number and XML name only, until its own code
// replaces this file.
class AddAsStaticObject final : public PlaceholderEvent<EventTypes::AddAsStaticObject> {};
