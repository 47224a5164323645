#pragma once

#include "selftest/TracedState.h"

namespace TEST {

// Pops itself at its first update.
class PauseGame : public TracedState {
public:
    PauseGame();
    void Update(GameStateManager& manager) override;
};

} // namespace TEST
