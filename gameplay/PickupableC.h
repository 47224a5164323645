#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Pickup" component: its type number and XML name only, until its own
// code replaces this file.
class PickupableC final : public PlaceholderComponent<ComponentTypes::Pickup> {};
