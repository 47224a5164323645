#pragma once

#include <cstddef>

#include "core/Vector2D.h"

// The route point after `point` among `count` points, in the direction `forward` keeps: the next one
// going forward, the one before going backward. At the last point going forward, or the first going
// backward, the direction turns and the point on the other side is taken. A route of fewer than
// two points keeps its point.
std::size_t NextRoutePoint(std::size_t point, std::size_t count, bool& forward);

// The unit vector along x with the sign of dx; (0, 0) for 0.
Vector2D AlongX(float dx);
