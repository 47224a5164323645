#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Carry" component: its type number and XML name only, until its own
// code replaces this file.
class CarryableC final : public PlaceholderComponent<ComponentTypes::Carry> {};
