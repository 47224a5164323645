/*
 * Fades the view's blur linearly, ending on exactly endBlur.
 */
#include "events/BlurScreen.h"

#include "events/EventTargets.h"
#include "render/View.h"

BlurScreen::BlurScreen() : TimedEvent(TimingRule::StepWhileCovered, &duration) {
    AddField("endBlur", &endBlur, "");
    AddField("duration", &duration, "");
}

void BlurScreen::Start() {
    view_ = CurrentView(*this);
    if (view_ == nullptr) {
        SetDone();
        return;
    }
    // The view stores whole numbers, so the fraction is kept here: steps of 0.5 read back from the
    // view would be cut to 0 each time.
    current_ = static_cast<float>(view_->blurAmount);
    rate_ = (static_cast<float>(endBlur) - current_) / duration;
}

void BlurScreen::Step(float dt) {
    current_ += rate_ * dt;
    view_->blurAmount = static_cast<int>(current_);
}

void BlurScreen::Finish() { view_->blurAmount = endBlur; }
