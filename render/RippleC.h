#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Ripple" component: its type number and XML name only, until its own
// code replaces this file.
class RippleC final : public PlaceholderComponent<ComponentTypes::Ripple> {};
