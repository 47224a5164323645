#pragma once

#include <array>

// Held state of every virtual key (0..254), filled from window events and
// scripted input. Shift, Ctrl and Alt (16, 17, 18) read as held while either
// of their left/right keys is.
class KeyboardState {
public:
    static constexpr int KeyCount = 255;

    void SetDown(int key, bool down);
    bool IsDown(int key) const;
    void ReleaseAll();

private:
    std::array<bool, KeyCount> down_{};
};
