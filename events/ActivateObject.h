#pragma once

#include <string>

#include "events/Event.h"

// "Activate_Object": activates the trigger of the entity of the given IdentifierC ID.
class ActivateObject final : public Event {
public:
    static constexpr EventType kType = EventTypes::ActivateObject;

    ActivateObject();
    void Start() override;

    std::string Object_ID;
};
