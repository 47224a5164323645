#pragma once

#include <map>
#include <vector>

#include "world/ComponentType.h"

class Component;

// An entity list's components by type, in registration order.
using ComponentIndex = std::map<ComponentType, std::vector<Component*>>;
