#pragma once

#include "events/PlaceholderEvent.h"

// Placeholder of the "Camera_Shake" event: its type number and XML name only, until its own code
// replaces this file.
class CameraShake final : public PlaceholderEvent<EventTypes::CameraShake> {};
