#pragma once

#include <array>
#include <string>

#include "support/GameRun.h"
#include "support/PngImage.h"

// How many pixels of a shot the game wrote show the cyan of the engine's floating notices.
inline int NoticePixels(const GameRun& run, const std::string& shot) {
    constexpr std::array<int, 3> kNoticeColour{0, 255, 255};
    return CountPixelsNear(PngImage((run.GameDir() / shot).string()), kNoticeColour, 40);
}
