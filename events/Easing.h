#pragma once

#include "core/Vector2D.h"

// The part of the total displacement delta covered at x in [0, 1] of the way, eased in, out,
// both or neither.
Vector2D EasedOffset(const Vector2D& delta, float x, bool easeIn, bool easeOut);
