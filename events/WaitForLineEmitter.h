#pragma once

#include "events/EffectWait.h"

// "WaitForLineEmitter": waits until every line of the owner's line emitter has ended.
class WaitForLineEmitter final : public EffectWait {
public:
    static constexpr EventType kType = EventTypes::WaitForLineEmitter;

private:
    std::function<void()> Watch(Entity& owner, bool* flag) override;
};
