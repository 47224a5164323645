/*
 * Draws random floats and integers from two separately advancing generators.
 */
#include "core/Random.h"

#include "platform/Headless.h"

#include <cmath>
#include <cstdlib>
#include <random>

namespace {

std::uint32_t Seed() {
    if (IsHeadlessRun()) {
        const char* text = std::getenv("KESTRUNE_SEED");
        // Text that is not a number gives seed 0, not the default 1.
        return text != nullptr ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 1u;
    }
    return std::random_device{}();
}

// A single 32-bit draw divided by 2^32 in single precision.
float Unit(std::mt19937& generator) { return static_cast<float>(generator()) / 4294967296.0f; }

} // namespace

float RandomFloat(float a, float b) {
    static std::mt19937 generator(Seed());
    return a + Unit(generator) * (b - a);
}

int RandomInt(int a, int b) {
    static std::mt19937 generator(Seed());
    // For a = 1 and b = 3, a draw below 0.25 gives 1, below 0.75 gives 2, and the rest 3.
    return a + static_cast<int>(std::round(static_cast<float>(b - a) * Unit(generator)));
}
