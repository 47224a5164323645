#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "Socket" component: its type number and XML name only, until its own
// code replaces this file.
class SocketC final : public PlaceholderComponent<ComponentTypes::Socket> {};
