#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Button" component: its type number and XML name only, until its own
// code replaces this file.
class ButtonC final : public PlaceholderComponent<ComponentTypes::Button> {};
