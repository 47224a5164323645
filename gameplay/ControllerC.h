#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Controller" component: its type number and XML name only, until its own
// code replaces this file.
class ControllerC final : public PlaceholderComponent<ComponentTypes::Controller> {};
