#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "HUD" component: its type number and XML name only, until its own
// code replaces this file.
class HUDC final : public PlaceholderComponent<ComponentTypes::HUD> {};
