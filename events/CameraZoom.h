#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Camera_Zoom" event: its type number and XML name only, until its own code
// replaces this file.
class CameraZoom final : public PlaceholderEvent<EventTypes::CameraZoom> {};
