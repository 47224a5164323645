#include "platform/GamePadState.h"

#include <cstring>

namespace {

// Button names in the order of the decoded button bytes.
constexpr const char* kButtonNames[14] = {
    "DPAD_UP", "DPAD_DOWN", "DPAD_LEFT",     "DPAD_RIGHT",     "START", "BACK", "LEFT_THUMB",
    "RIGHT_THUMB", "LEFT_SHOULDER", "RIGHT_SHOULDER", "A", "B",    "X",          "Y",
};

} // namespace

int GamePadBitFromName(const char* name) {
    for (int i = 0; i < 14; ++i) {
        if (std::strcmp(kButtonNames[i], name) == 0) {
            return GamePadByteBits[i];
        }
    }
    return -1;
}
