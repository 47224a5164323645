#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "EnemyStatic" component: its type number and XML name only, until its own
// code replaces this file.
class EnemyStatic final : public PlaceholderComponent<ComponentTypes::EnemyStatic> {};
