/*
 * Builds the byte channels first and the floats from them.
 */
#include "core/Color.h"

namespace {

float ToUnit(std::uint8_t channel) { return static_cast<float>(channel / 255.0); }

} // namespace

// An input of 256 wraps to byte 0, so its float is 0 too, not above 1.
Color::Color(int red, int green, int blue, int alpha)
    : r(static_cast<std::uint8_t>(red)), g(static_cast<std::uint8_t>(green)), b(static_cast<std::uint8_t>(blue)),
      a(static_cast<std::uint8_t>(alpha)), fr(ToUnit(r)), fg(ToUnit(g)), fb(ToUnit(b)), fa(ToUnit(a)) {}
