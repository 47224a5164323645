/*
 * Checks the geometry behind the gizmos as plain functions of points: GizmoAngle measures the turn
 * from the handle to the cursor around a centre, CornerScaleFactor the cursor's place along a
 * mesh's diagonal. Both return an optional, empty where there is no direction or diagonal to
 * measure by, so a result is tested for a value before it is read.
 */
#include "editor/GizmoMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;
// The rotation handle stands 0.05 above the cell centre.
const Vector2D kCentre(0.2f, -0.1f);
const Vector2D kHandle(0.2f, -0.05f);

TEST(GizmoAngle, CountsCounterClockwiseFromTheHandle) {
    struct Case {
        const char* where;
        Vector2D cursor;
        float angle;
    };
    // With y pointing up, left of the centre is a quarter turn. Distance does not count (0.01
    // below, 0.4 above), and the handle's own direction is a full 2 pi, not 0.
    const Case cases[] = {
        {"left", kCentre + Vector2D(-0.3f, 0.0f), kPi / 2.0f},
        {"below", kCentre + Vector2D(0.0f, -0.01f), kPi},
        {"right", kCentre + Vector2D(0.001f, 0.0f), 3.0f * kPi / 2.0f},
        {"above", kCentre + Vector2D(0.0f, 0.4f), 2.0f * kPi},
        {"up and left", kCentre + Vector2D(-0.1f, 0.1f), kPi / 4.0f},
    };
    for (const Case& c : cases) {
        const std::optional<float> angle = GizmoAngle(kCentre, kHandle, c.cursor);
        ASSERT_TRUE(angle.has_value()) << c.where;
        EXPECT_NEAR(*angle, c.angle, 1e-5f) << c.where;
    }
}

TEST(GizmoAngle, GivesNothingWithTheCursorOnTheCentre) {
    EXPECT_FALSE(GizmoAngle(kCentre, kHandle, kCentre).has_value());
    EXPECT_FALSE(GizmoAngle(kCentre, kCentre, kCentre + Vector2D(0.1f, 0.0f)).has_value());
}

// Unit vectors of the same direction can have a dot product just above 1 in floats, where acos is NaN.
TEST(GizmoAngle, StaysFiniteWithTheCursorInTheHandlesDirection) {
    for (int i = 1; i <= 2000; ++i) {
        const Vector2D direction(static_cast<float>(i) * 0.0001f, 1.0f);
        const std::optional<float> angle = GizmoAngle(Vector2D(), direction, direction * 3.0f);
        ASSERT_TRUE(angle.has_value()) << i;
        ASSERT_TRUE(std::isfinite(*angle)) << i;
        // Near 1, acos turns a rounding error e into an angle of about sqrt(2e): 6e-8 gives
        // 3.5e-4, hence the wider tolerance.
        EXPECT_NEAR(*angle, 2.0f * kPi, 1e-3f) << i;
    }
}

TEST(CornerScaleFactor, MeasuresTheCursorAlongTheDiagonal) {
    const Vector2D opposite(0.03f, -0.05f);
    const Vector2D corner(-0.03f, 0.05f);
    const Vector2D diagonal = corner - opposite;
    struct Case {
        const char* where;
        Vector2D cursor;
        float factor;
    };
    // The factor is 1 at the dragged corner, and the centre (0, 0) lies halfway from the opposite
    // one, giving 0.5. The last step, (0.1, 0.06), is perpendicular to the diagonal (-0.06, 0.1),
    // so it changes nothing.
    const Case cases[] = {
        {"on the corner", corner, 1.0f},
        {"at twice the diagonal", opposite + diagonal * 2.0f, 2.0f},
        {"on the centre", Vector2D(0.0f, 0.0f), 0.5f},
        {"beside the diagonal", corner + Vector2D(diagonal.y, -diagonal.x), 1.0f},
    };
    for (const Case& c : cases) {
        const std::optional<float> factor = CornerScaleFactor(corner, opposite, c.cursor);
        ASSERT_TRUE(factor.has_value()) << c.where;
        EXPECT_NEAR(*factor, c.factor, 1e-5f) << c.where;
    }
}

// A mesh scaled to 0 has all four corners in one point.
TEST(CornerScaleFactor, GivesNothingForCornersThatCoincide) {
    const Vector2D point(0.1f, 0.1f);
    EXPECT_FALSE(CornerScaleFactor(point, point, Vector2D(0.3f, 0.2f)).has_value());
    EXPECT_FALSE(CornerScaleFactor(point, point, point).has_value());
}

} // namespace
