#pragma once

#include <optional>

// The value truncated toward zero when an int holds it; none for NaN, infinities and values at or
// beyond the int range, whose conversion has no defined result.
std::optional<int> TruncatedInt(float value);
