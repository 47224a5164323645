#pragma once

#include "events/Event.h"

// An event kind that is only its type number and XML name until its own code is built:
// it keeps none of its parameters and is done at its first update.
template <EventType Type>
class PlaceholderEvent : public Event {
public:
    static constexpr EventType kType = Type;

    void Update(float /*dt*/) override { SetDone(); }
    bool IsPlaceholder() const override { return true; }
};
