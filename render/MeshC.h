#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Mesh" component: its type number and XML name only, until its own
// code replaces this file.
class MeshC final : public PlaceholderComponent<ComponentTypes::Mesh> {};
