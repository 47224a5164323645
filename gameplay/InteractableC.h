#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Interact" component: its type number and XML name only, until its own
// code replaces this file.
class InteractableC final : public PlaceholderComponent<ComponentTypes::Interact> {};
