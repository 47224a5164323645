#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "ButtonManager" component: its type number and XML name only, until its own
// code replaces this file.
class ButtonManagerC final : public PlaceholderComponent<ComponentTypes::ButtonManager> {};
