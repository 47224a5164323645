#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Camera_Fade" event: its type number and XML name only, until its own code
// replaces this file.
class CameraFade final : public PlaceholderEvent<EventTypes::CameraFade> {};
