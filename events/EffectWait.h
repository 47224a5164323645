#pragma once

#include <functional>

#include "events/Event.h"
#include "world/EntityHandle.h"

// Waits until an effect component of the owner reports that it has ended, through a flag it
// registers with the component. An event destroyed before the signal withdraws the flag, so the
// component never writes to a freed event.
class EffectWait : public Event {
public:
    ~EffectWait() override;
    void Start() override;
    void Update(float dt) override;

protected:
    // Registers the flag with the owner's component and answers how to withdraw it; an empty
    // function when the owner has no such component.
    virtual std::function<void()> Watch(Entity& owner, bool* flag) = 0;

private:
    EntityHandle watched_;
    std::function<void()> withdraw_;
    bool finished_ = false;
};
