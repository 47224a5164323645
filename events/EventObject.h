#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "EventObject" component: its type number and XML name only, until its own
// code replaces this file.
class EventObject final : public PlaceholderComponent<ComponentTypes::EventObject> {};
