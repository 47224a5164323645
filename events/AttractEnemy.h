#pragma once

#include "events/UnbuiltEvent.h"

// "Attract_Enemy": a noise at the owner that enemies hear.
// Its parameters only, until what it acts on exists.
class AttractEnemy final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::AttractEnemy;

    AttractEnemy() {
        AddField("Intensity", &Intensity, "");
    }

    float Intensity = 1.0f;
};
