#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Hidable" component: its type number and XML name only, until its own
// code replaces this file.
class HidableC final : public PlaceholderComponent<ComponentTypes::Hidable> {};
