#pragma once

#include "core/Vector2D.h"
#include "events/Event.h"

// "Camera_Offset": the camera eases to its follow point with a new offset.
class CameraOffset final : public Event {
public:
    static constexpr EventType kType = EventTypes::CameraOffset;

    CameraOffset();
    void Start() override;

    Vector2D Camera_Offset;
};
