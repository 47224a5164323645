#pragma once

#include "events/UnbuiltEvent.h"

// "WaitForLineEmitter": waits until the owner's line emitter has no line left. Its parameters only, until what it acts on exists.
class WaitForLineEmitter final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::WaitForLineEmitter;
};
