#include "platform/InputDevices.h"

InputDevices& InputDevices::Instance() {
    static InputDevices devices;
    return devices;
}

void InputDevices::SetCursor(int x, int y, bool scripted) {
    // Once a script has placed the cursor, the pointer of the display no longer moves it: windows of
    // other programs coming and going under the pointer send it motion reports of its own.
    if (cursorScripted_ && !scripted) {
        return;
    }
    cursorX_ = x;
    cursorY_ = y;
    cursorScripted_ = cursorScripted_ || scripted;
}
