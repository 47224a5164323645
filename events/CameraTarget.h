#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Camera_Target" event: its type number and XML name only, until its own code
// replaces this file.
class CameraTarget final : public PlaceholderEvent<EventTypes::CameraTarget> {};
