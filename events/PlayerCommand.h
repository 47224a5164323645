#pragma once

#include "events/Event.h"
#include "events/EventTargets.h"
#include "gameplay/PlayerC.h"

// A kind that gives the player of its owner's entity list one command and finishes.
template <EventType Type, void (PlayerC::*Command)()>
class PlayerCommand : public Event {
public:
    static constexpr EventType kType = Type;

    void Start() override {
        SetDone();
        if (PlayerC* player = PlayerOf(*this)) {
            (player->*Command)();
        }
    }
};
