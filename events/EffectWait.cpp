#include "events/EffectWait.h"

#include "events/EventTargets.h"

EffectWait::~EffectWait() {
    // The handle expires as soon as the entity starts going, before its components are freed.
    if (watched_.Get() != nullptr && !finished_) {
        withdraw_();
    }
}

void EffectWait::Start() {
    Entity* owner = GetOwner();
    withdraw_ = owner != nullptr ? Watch(*owner, &finished_) : nullptr;
    if (!withdraw_) {
        LogMissing(*this, "Effect component");
        SetDone();
        return;
    }
    watched_ = owner->Handle();
}

void EffectWait::Update(float /*dt*/) {
    if (finished_) {
        SetDone();
    }
}
