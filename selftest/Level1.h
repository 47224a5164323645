#pragma once

#include "selftest/TracedState.h"

namespace TEST {

// Counts down from 2, then changes to Level2.
class Level1 : public TracedState {
public:
    Level1();
    void Init() override;
    void Update(GameStateManager& manager) override;

private:
    int counter_ = 2;
};

} // namespace TEST
