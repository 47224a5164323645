#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "DebugController" component: its type number and XML name only, until its own
// code replaces this file.
class DebugControllerC final : public PlaceholderComponent<ComponentTypes::DebugController> {};
