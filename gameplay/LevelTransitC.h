#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "LevelTransit" component: its type number and XML name only, until its own
// code replaces this file.
class LevelTransitC final : public PlaceholderComponent<ComponentTypes::LevelTransit> {};
