#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Creator" component: its type number and XML name only, until its own
// code replaces this file.
class CreatorC final : public PlaceholderComponent<ComponentTypes::Creator> {};
