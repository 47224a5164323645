#pragma once

#include <string>
#include <vector>

#include "events/Event.h"

// "Toggle_Space": switches spaces of the running scene on or off, optionally the others the other way.
class ToggleSpace final : public Event {
public:
    static constexpr EventType kType = EventTypes::ToggleSpace;

    ToggleSpace();
    void Start() override;

    bool Active = false;
    bool Inverse_Others = false;
    std::vector<std::string> Spaces;
};
