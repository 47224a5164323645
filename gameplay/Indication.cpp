#include "gameplay/Indication.h"

#include "world/Component.h"

// The flag changes before the list runs: an event started at once that asks again finds it set.
void Indication::Start(Component& owner, const EventList& start) {
    if (on_) {
        return;
    }
    on_ = true;
    owner.RunEvents(start);
}

void Indication::Stop(Component& owner, const EventList& stop) {
    if (!on_) {
        return;
    }
    on_ = false;
    owner.RunEvents(stop);
}
