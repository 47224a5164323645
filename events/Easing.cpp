/*
 * Scales a displacement by a linear or quadratic curve; the two-sided curve's halves meet at x =
 * 0.5, where both give delta / 2.
 */
#include "events/Easing.h"

Vector2D EasedOffset(const Vector2D& delta, float x, bool easeIn, bool easeOut) {
    if (easeIn && easeOut) {
        const float u = 2.0f * x;
        return u < 1.0f ? delta / 2.0f * (u * u) : -delta / 2.0f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
    }
    if (easeIn) {
        return delta * (x * x);
    }
    if (easeOut) {
        return -delta * (x * (x - 2.0f));
    }
    return delta * x;
}
