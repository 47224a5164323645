/*
 * Steps an index back and forth along a route and reduces a horizontal distance to a direction.
 */
#include "ai/RoutePoints.h"

std::size_t NextRoutePoint(std::size_t point, std::size_t count, bool& forward) {
    if (count < 2) {
        return point;
    }
    // The turn is settled before the step, so point - 1 can't drop below 0: of 3 points, 2 going
    // forward yields 1, and 0 going backward yields 1.
    if (forward && point + 1 >= count) {
        forward = false;
    } else if (!forward && point == 0) {
        forward = true;
    }
    return forward ? point + 1 : point - 1;
}

Vector2D AlongX(float dx) { return Vector2D(dx > 0.0f ? 1.0f : (dx < 0.0f ? -1.0f : 0.0f), 0.0f); }
