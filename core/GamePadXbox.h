#pragma once

#include "core/Vector2D.h"
#include "platform/GamePadState.h"

// Controller 0 decoded into sixteen button bytes: 0..3 d-pad up, down, left,
// right; 4 start; 5 back; 6, 7 stick presses; 8, 9 shoulders; 10 A; 11 B;
// 12 X; 13 Y; 14, 15 left and right trigger not zero. Previous bytes are kept
// beside them; sticks are raw values after a square dead zone.
class GamePadXbox {
public:
    static constexpr int ButtonCount = 16;
    static constexpr int LeftDeadZone = 7848;
    static constexpr int RightDeadZone = 8688;

    virtual ~GamePadXbox() = default;

    // Decodes a fresh poll.
    void Update(const GamePadState& polled);
    // Makes the previous bytes equal the current ones: no button edges.
    void ClearEdges();

    GamePadState state;
    int controllerIndex = 0;
    unsigned char previousButtons[ButtonCount]{};
    unsigned char buttons[ButtonCount]{};
    Vector2D leftStick;
    Vector2D rightStick;
    float leftTrigger = 0.0f;
    float rightTrigger = 0.0f;
};
