#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Light" component: its type number and XML name only, until its own
// code replaces this file.
class LightC final : public PlaceholderComponent<ComponentTypes::Light> {};
