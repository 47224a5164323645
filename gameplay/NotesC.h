#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Notes" component: its type number and XML name only, until its own
// code replaces this file.
class NotesC final : public PlaceholderComponent<ComponentTypes::Notes> {};
