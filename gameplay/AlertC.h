#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "AlertC" component: its type number and XML name only, until its own
// code replaces this file.
class AlertC final : public PlaceholderComponent<ComponentTypes::Alert> {};
