/*
 * Maps a charge count to animator states and keeps charges_ equal to the state it last selected.
 * Start has to come first: without an animator the other calls leave the display unchanged.
 */
#include "gameplay/ChargeDisplay.h"

#include <algorithm>

#include "render/AnimatorC.h"

void ChargeDisplay::Start(AnimatorC& animator, int count, int frameTime) {
    animator_ = &animator;
    charges_ = count;
    // States count from 0, so an animator with five states has 4 as its last.
    lastState_ = animator.GetStateCount() - 1;
    animator.Change_State(charges_, false);
    animator.SetFrameTime(frameTime);
}

void ChargeDisplay::SetFrameTime(int frameTime) {
    if (animator_ != nullptr && animator_->GetFrameTime() != frameTime) {
        animator_->SetFrameTime(frameTime);
    }
}

void ChargeDisplay::Follow(int count) {
    const int target = std::min(count, lastState_);
    if (animator_ == nullptr || target == charges_) {
        return;
    }
    const int offset = animator_->GetCurrentFrame() - animator_->GetFirstFrameOf(animator_->GetCurrentState());
    animator_->Change_State(target, false);
    // Keeps the progress within the state: frame 12 of a state starting at 10 becomes 22 in one
    // starting at 20, capped at the frame count.
    animator_->SetFrame(std::min(animator_->GetFirstFrameOf(target) + offset, animator_->GetFrameCount()));
    charges_ = target;
}

bool ChargeDisplay::Recharge() {
    if (animator_ == nullptr || !animator_->IsFinished() || charges_ >= lastState_) {
        return false;
    }
    ++charges_;
    animator_->Change_State(charges_, false);
    return true;
}
