/*
 * Finds the exact, case-sensitive name and returns its bit: "A", at index 10, gives 12.
 */
#include "platform/GamePadState.h"

#include <cstring>

int GamePadBitFromName(const char* name) {
    for (int i = 0; i < 14; ++i) {
        if (std::strcmp(GamePadByteNames[i], name) == 0) {
            return GamePadByteBits[i];
        }
    }
    return -1;
}
