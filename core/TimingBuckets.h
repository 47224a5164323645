#pragma once

#include <cstdint>

// Milliseconds the main loop spent in each timed part of the frame, sampled and cleared by the editor's
// performance window.
struct TimingBuckets {
    std::uint64_t gfx = 0;
    std::uint64_t input = 0;
    std::uint64_t logic = 0;
    std::uint64_t audio = 0;
    std::uint64_t physics = 0;
};
