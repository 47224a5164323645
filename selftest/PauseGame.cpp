/*
 * A traced state that records its update before it asks the manager to pop it.
 */
#include "selftest/PauseGame.h"

#include "core/GameStateManager.h"

namespace TEST {

PauseGame::PauseGame() : TracedState("PauseGame") {}

void PauseGame::Update(GameStateManager& manager) {
    TracedState::Update(manager);
    manager.PopState();
}

} // namespace TEST
