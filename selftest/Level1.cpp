/*
 * Leaves a trace of three updates and then asks the manager for Level2.
 */
#include "selftest/Level1.h"

#include "core/GameStateManager.h"
#include "selftest/Level2.h"

#include <memory>

namespace TEST {

Level1::Level1() : TracedState("Level1") {}

void Level1::Init() { Trace("Init\t\t\t*Note: Level should end after 3 iterations"); }

void Level1::Update(GameStateManager& manager) {
    TraceCounter(counter_);
    // The old value is compared, so the updates see 2, 1 and 0.
    if (counter_-- == 0) {
        manager.ChangeState(std::make_unique<Level2>());
    }
}

} // namespace TEST
