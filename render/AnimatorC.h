#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Animator" component: its type number and XML name only, until its own
// code replaces this file.
class AnimatorC final : public PlaceholderComponent<ComponentTypes::Animator> {};
