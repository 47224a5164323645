#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "EnemyMother" component: its type number and XML name only, until its own
// code replaces this file.
class EnemyMother final : public PlaceholderComponent<ComponentTypes::EnemyMother> {};
