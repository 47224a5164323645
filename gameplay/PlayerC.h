#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Player" component: its type number and XML name only, until its own
// code replaces this file.
class PlayerC final : public PlaceholderComponent<ComponentTypes::Player> {};
