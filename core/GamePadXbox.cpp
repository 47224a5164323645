/*
 * Turns a raw poll into button bytes, trigger fractions and sticks, and keeps the preceding bytes
 * so that edges can be found by comparison.
 */
#include "core/GamePadXbox.h"

#include <cstdlib>
#include <cstring>

namespace {

void ApplyDeadZone(std::int16_t& x, std::int16_t& y, int zone) {
    // Both axes must lie inside the zone: with 7848, the position (9000, 100) keeps its 100.
    if (std::abs(x) <= zone && std::abs(y) <= zone) {
        x = 0;
        y = 0;
    }
}

} // namespace

void GamePadXbox::Update(const GamePadState& polled) {
    state = polled;
    // Must come before the loop overwrites buttons, or no edge would show.
    std::memcpy(previousButtons, buttons, sizeof buttons);
    for (int i = 0; i < 14; ++i) {
        buttons[i] = (state.buttons >> GamePadByteBits[i]) & 1u;
    }
    buttons[14] = state.leftTrigger != 0;
    buttons[15] = state.rightTrigger != 0;
    leftTrigger = state.leftTrigger / 255.0f;
    rightTrigger = state.rightTrigger / 255.0f;
    ApplyDeadZone(state.thumbLX, state.thumbLY, LeftDeadZone);
    ApplyDeadZone(state.thumbRX, state.thumbRY, RightDeadZone);
    leftStick = Vector2D(state.thumbLX, state.thumbLY);
    rightStick = Vector2D(state.thumbRX, state.thumbRY);
}

void GamePadXbox::ClearEdges() { std::memcpy(previousButtons, buttons, sizeof buttons); }
