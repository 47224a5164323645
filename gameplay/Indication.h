#pragma once

#include "events/Event.h"

class Component;

// Whether an object shows the player it can be used now. Each change runs one of the owner's
// lists once: turning on runs the start list, turning off the stop list; a repeated call does nothing.
class Indication {
public:
    bool IsOn() const { return on_; }
    void Start(Component& owner, const EventList& start);
    void Stop(Component& owner, const EventList& stop);

private:
    bool on_ = false;
};
