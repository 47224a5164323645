/*
 * Keeps one flag per key code; a code outside the range is ignored when set and reads as up.
 */
#include "platform/KeyboardState.h"

#include "platform/VirtualKeyTable.h"

void KeyboardState::SetDown(int key, bool down) {
    if (key >= 0 && key < KeyCount) {
        down_[key] = down;
    }
}

bool KeyboardState::IsDown(int key) const {
    if (key < 0 || key >= KeyCount) {
        return false;
    }
    // With both Shift keys down, releasing the left one still leaves 16 held through the right.
    switch (key) {
    case VirtualKey::Shift:
        return down_[key] || down_[VirtualKey::LeftShift] || down_[VirtualKey::RightShift];
    case VirtualKey::Control:
        return down_[key] || down_[VirtualKey::LeftControl] || down_[VirtualKey::RightControl];
    case VirtualKey::Alt:
        return down_[key] || down_[VirtualKey::LeftAlt] || down_[VirtualKey::RightAlt];
    default:
        return down_[key];
    }
}

void KeyboardState::ReleaseAll() { down_.fill(false); }
