#pragma once

#include <string>

#include "events/Event.h"

// "Add_Object_To_Quadtree": freezes an object into the static level geometry.
class AddAsStaticObject final : public Event {
public:
    static constexpr EventType kType = EventTypes::AddAsStaticObject;

    AddAsStaticObject();
    void Start() override;

    std::string Entity_ID;
};
