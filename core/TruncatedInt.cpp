/*
 * Checks the range in double, which holds both int limits exactly, before the cast.
 */
#include "core/TruncatedInt.h"

#include <cmath>
#include <limits>

std::optional<int> TruncatedInt(float value) {
    const double truncated = std::trunc(static_cast<double>(value));
    // Negated so that NaN, which fails each comparison, is rejected too.
    if (!(truncated >= static_cast<double>(std::numeric_limits<int>::min()) &&
          truncated <= static_cast<double>(std::numeric_limits<int>::max()))) {
        return std::nullopt;
    }
    return static_cast<int>(truncated);
}
