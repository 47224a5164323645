#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Shadow" component: its type number and XML name only, until its own
// code replaces this file.
class ShadowC final : public PlaceholderComponent<ComponentTypes::Shadow> {};
