#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Rigidbody" component: its type number and XML name only, until its own
// code replaces this file.
class RigidBodyC final : public PlaceholderComponent<ComponentTypes::Rigidbody> {};
