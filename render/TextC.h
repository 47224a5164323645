#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Text" component: its type number and XML name only, until its own
// code replaces this file.
class TextC final : public PlaceholderComponent<ComponentTypes::Text> {};
