#pragma once

#include <string>

#include "events/Event.h"

// "Destroy_Object": marks the owner, or the entity of the given IdentifierC ID, destroyed.
class DestroyObject final : public Event {
public:
    static constexpr EventType kType = EventTypes::DestroyObject;

    DestroyObject();
    void Start() override;

    std::string Object_ID;
};
