#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Camera_Offset" event: its type number and XML name only, until its own code
// replaces this file.
class CameraOffset final : public PlaceholderEvent<EventTypes::CameraOffset> {};
