#pragma once

#include "events/Event.h"

// "Reset_Data": forgets every level's saved component values and every global variable.
class ResetLevelData final : public Event {
public:
    static constexpr EventType kType = EventTypes::ResetLevelData;

    void Start() override;
};
