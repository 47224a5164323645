#pragma once

#include "platform/GamePadDevice.h"
#include "platform/KeyboardState.h"

// The process's input devices as the engine sees them: the key table, the
// cursor in client pixels and controller 0. Window events and scripted input
// write here; the input poll and the key-event dispatcher read from here.
class InputDevices {
public:
    static InputDevices& Instance();

    KeyboardState& Keys() { return keys_; }
    GamePadDevice& GamePad() { return gamePad_; }

    // Last cursor position reported inside the client area, or scripted: once a script has moved the cursor,
    // only the script moves it.
    void SetCursor(int x, int y, bool scripted);
    int CursorX() const { return cursorX_; }
    int CursorY() const { return cursorY_; }
    bool IsCursorScripted() const { return cursorScripted_; }

private:
    InputDevices() = default;

    KeyboardState keys_;
    GamePadDevice gamePad_;
    int cursorX_ = 0;
    int cursorY_ = 0;
    bool cursorScripted_ = false;
};
