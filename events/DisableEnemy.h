#pragma once

#include "events/UnbuiltEvent.h"

// "Disable_Enemy": every enemy stops and flashes for a while.
// Its parameters only, until what it acts on exists.
class DisableEnemy final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::DisableEnemy;

    DisableEnemy() {
        AddField("duration", &duration, "");
    }

    float duration = 0.0f;
};
