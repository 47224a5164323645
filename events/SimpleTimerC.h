#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "SimpleTimer" component: its type number and XML name only, until its own
// code replaces this file.
class SimpleTimerC final : public PlaceholderComponent<ComponentTypes::SimpleTimer> {};
