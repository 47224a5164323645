/*
 * Moves the chosen view member at a constant rate fixed in Start; Finish writes the exact end
 * value.
 */
#include "events/ViewFade.h"

#include "events/EventTargets.h"

void ViewFade::Start() {
    view_ = CurrentView(*this);
    if (view_ == nullptr) {
        SetDone();
        return;
    }
    current_ = view_->*value_;
    // The base class counts this same duration down, so the rate must be taken before the first
    // step.
    rate_ = (*end_ - current_) / *duration_;
}

void ViewFade::Step(float dt) {
    current_ += rate_ * dt;
    view_->*value_ = current_;
}

void ViewFade::Finish() { view_->*value_ = *end_; }
