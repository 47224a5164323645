#pragma once

#include <string>

#include "events/Event.h"

// "Exit_Game": the asking button stores the kind of exit, the confirming one carries it out.
class ExitGame final : public Event {
public:
    static constexpr EventType kType = EventTypes::ExitGame;

    ExitGame();
    void Start() override;

    bool Information_Only = false;
    std::string Type_Of_Exit;
};
