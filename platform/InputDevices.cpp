#include "platform/InputDevices.h"

InputDevices& InputDevices::Instance() {
    static InputDevices devices;
    return devices;
}

void InputDevices::SetCursor(int x, int y, bool scripted) {
    // Windows mapped and unmapped over a shared display report the real pointer, which is not the script's.
    if (cursorScripted_ && !scripted) {
        return;
    }
    cursorX_ = x;
    cursorY_ = y;
    cursorScripted_ = cursorScripted_ || scripted;
}
