#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Sound" component: its type number and XML name only, until its own
// code replaces this file.
class SoundC final : public PlaceholderComponent<ComponentTypes::Sound> {};
