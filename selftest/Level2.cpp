/*
 * Leaves a trace of six updates, with a pause pushed during the second.
 */
#include "selftest/Level2.h"

#include "core/GameStateManager.h"
#include "selftest/PauseGame.h"

#include <memory>

namespace TEST {

Level2::Level2() : TracedState("Level2") {}

void Level2::Init() { Trace("Init\t\t\t*Note: Level will be paused and end after 6 iterations"); }

void Level2::Update(GameStateManager& manager) {
    TraceCounter(counter_);
    // The value before the decrement decides: 5, 4 (push), 3, 2, 1, 0 (pop).
    const int before = counter_--;
    if (before == 4) {
        manager.PushState(std::make_unique<PauseGame>());
    } else if (before == 0) {
        manager.PopState();
    }
}

} // namespace TEST
