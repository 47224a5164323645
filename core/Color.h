#pragma once

#include <cstdint>

// Text colour: four byte channels and the same channels as floats in 0..1.
struct Color {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;
    float fr;
    float fg;
    float fb;
    float fa;

    // Each channel keeps its low 8 bits; the float channel is byte / 255.
    Color(int red, int green, int blue, int alpha);
};
