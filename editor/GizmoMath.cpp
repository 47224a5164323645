/*
 * Turns cursor positions into a rotation angle or a scale factor for the gizmos. Both functions
 * reduce their input to unit directions and dot products, reject lengths they can't divide by, and
 * pass the result through Finite.
 */
#include "editor/GizmoMath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullTurn = 6.2831855f;

std::optional<float> Finite(float value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<float> GizmoAngle(Vector2D centre, Vector2D handle, Vector2D cursor) {
    const Vector2D toHandle = handle - centre;
    const Vector2D toCursor = cursor - centre;
    const float handleLength = toHandle.Length();
    const float cursorLength = toCursor.Length();
    // Written as a negated comparison so that a NaN length is refused along with zero.
    if (!(handleLength > 0.0f) || !(cursorLength > 0.0f)) {
        return std::nullopt;
    }
    const Vector2D u = toHandle / handleLength;
    const Vector2D w(u.y, u.x);
    const Vector2D v = toCursor / cursorLength;
    // Rounding can take the cosine of unit vectors just past 1.
    const float cosine = std::clamp(Vec2DotProduct(v, u), -1.0f, 1.0f);
    float angle = std::acos(cosine);
    if (Vec2DotProduct(v, w) >= 0.0f) {
        angle = kFullTurn - angle;
    }
    return Finite(angle);
}

std::optional<float> CornerScaleFactor(Vector2D corner, Vector2D opposite, Vector2D cursor) {
    const Vector2D diagonal = corner - opposite;
    const float length = diagonal.Length();
    // An infinite length has to be refused here: dividing by it could give a finite factor of 0,
    // which Finite would let through.
    if (!(length > 0.0f) || !std::isfinite(length)) {
        return std::nullopt;
    }
    const Vector2D direction = diagonal / length;
    // With corner (4, 3) and opposite (0, 0) the length is 5 and the direction (0.8, 0.6). A
    // cursor at (8, 6) projects to 10, a factor of 2. A cursor behind the opposite corner gives a
    // negative factor.
    return Finite(Vec2DotProduct(cursor - opposite, direction) / length);
}
