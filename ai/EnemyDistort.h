#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "EnemyDistort" component: its type number and XML name only, until its own
// code replaces this file.
class EnemyDistort final : public PlaceholderComponent<ComponentTypes::EnemyDistort> {};
