#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "ParticleSystem" component: its type number and XML name only, until its own
// code replaces this file.
class ParticleSystemC final : public PlaceholderComponent<ComponentTypes::ParticleSystem> {};
