#pragma once

#include "events/Event.h"

// "Activate_Light": switches off every light of the owner's entity list within a band of Range
// around the owner along x.
class ActivateLight final : public Event {
public:
    static constexpr EventType kType = EventTypes::ActivateLight;

    ActivateLight();
    void Start() override;

    float Range = 0.5f;
};
