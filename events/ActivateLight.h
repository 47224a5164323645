#pragma once

#include "events/UnbuiltEvent.h"

// "Activate_Light": switches off the lights in a band around the owner. Its parameters only, until what it acts on exists.
class ActivateLight final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::ActivateLight;

    ActivateLight() {
        AddField("Range", &Range, "");
    }

    float Range = 0.5f;
};
