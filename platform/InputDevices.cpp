#include "platform/InputDevices.h"

InputDevices& InputDevices::Instance() {
    static InputDevices devices;
    return devices;
}

void InputDevices::SetCursor(int x, int y, bool scripted) {
    cursorX_ = x;
    cursorY_ = y;
    cursorScripted_ = cursorScripted_ || scripted;
}
