#pragma once

#include <string>
#include <vector>

#include "events/UnbuiltEvent.h"

// "Toggle_Space": switches spaces of the running scene on or off. Its parameters only, until what it acts on exists.
class ToggleSpace final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::ToggleSpace;

    ToggleSpace() {
        AddField("Active", &Active, "");
        AddField("Inverse_Others", &Inverse_Others, "Whether to set all other scenes to !Active.");
        AddField("Spaces", &Spaces, "Spaces that will be set to the Active boolean.");
    }

    bool Active = false;
    bool Inverse_Others = false;
    std::vector<std::string> Spaces;
};
