#pragma once

#include <string>

#include "events/Event.h"

// "Camera_Target": the camera follows the owner, or the entity of the given IdentifierC ID.
class CameraTarget final : public Event {
public:
    static constexpr EventType kType = EventTypes::CameraTarget;

    CameraTarget();
    void Start() override;

    std::string Camera_Target;
    bool Lock_X = false;
    bool Lock_Y = false;
};
