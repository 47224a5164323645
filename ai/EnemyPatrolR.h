#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "EnemyPatrolR" component: its type number and XML name only, until its own
// code replaces this file.
class EnemyPatrolR final : public PlaceholderComponent<ComponentTypes::EnemyPatrolR> {};
