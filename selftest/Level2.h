#pragma once

#include "selftest/TracedState.h"

namespace TEST {

// Counts down from 5, pushing PauseGame at 4 and popping itself at 0.
class Level2 : public TracedState {
public:
    Level2();
    void Init() override;
    void Update(GameStateManager& manager) override;

private:
    int counter_ = 5;
};

} // namespace TEST
