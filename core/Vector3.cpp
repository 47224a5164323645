/*
 * Indexed access and in-place normalisation for the three-component vector.
 */
#include "core/Vector3.h"

#include <cmath>

float& Vector3::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        return z;
    }
}

void Vector3::Normalize() {
    // Computed before the divisions, since each one overwrites a component the sum needs.
    const auto length = static_cast<float>(std::sqrt(static_cast<double>(x * x + y * y + z * z)));
    x /= length;
    y /= length;
    z /= length;
}
