#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "SavePoint" component: its type number and XML name only, until its own
// code replaces this file.
class SavePointC final : public PlaceholderComponent<ComponentTypes::SavePoint> {};
