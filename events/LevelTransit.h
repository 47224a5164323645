#pragma once

#include <string>

#include "events/Event.h"

// "Switch_Levels": requests a level file; the player enters it by the door of the given id.
class LevelTransit final : public Event {
public:
    static constexpr EventType kType = EventTypes::LevelTransit;

    LevelTransit();
    void Start() override;

    std::string Level;
    int Door_ID = -1;
};
