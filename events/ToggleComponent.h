#pragma once

#include <string>

#include "events/Event.h"

// "Toggle_Component": switches one component of the owner, or of the entity of the given
// IdentifierC ID, on or off.
class ToggleComponent final : public Event {
public:
    static constexpr EventType kType = EventTypes::ToggleComponent;

    ToggleComponent();
    void Start() override;

    int Type = 2; // component type minus one
    std::string ID;
    bool Active = false;
};
