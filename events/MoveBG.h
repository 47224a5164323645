#pragma once

#include <string>

#include "events/UnbuiltEvent.h"

// "Move_BG": sets the drift of a named background layer and the layers bound to it. Its parameters only, until what it acts on exists.
class MoveBG final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::MoveBG;

    MoveBG() {
        AddField("Target_Name", &Target_Name, "");
        AddField("Velocity", &Velocity, "");
        AddField("Vertical", &Vertical, "");
        AddField("Parellax", &Parellax, "");
    }

    std::string Target_Name;
    float Velocity = 0.0f;
    bool Vertical = false;
    bool Parellax = false;
};
