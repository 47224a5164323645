#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "LineEmitter" component: its type number and XML name only, until its own
// code replaces this file.
class LineEmitterC final : public PlaceholderComponent<ComponentTypes::LineEmitter> {};
