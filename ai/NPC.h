#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "NPC" component: its type number and XML name only, until its own
// code replaces this file.
class NPC final : public PlaceholderComponent<ComponentTypes::NPC> {};
