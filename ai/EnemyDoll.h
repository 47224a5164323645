#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "EnemyDoll" component: its type number and XML name only, until its own
// code replaces this file.
class EnemyDoll final : public PlaceholderComponent<ComponentTypes::EnemyDoll> {};
