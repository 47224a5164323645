/*
 * Checks the vector arithmetic against fixed expected values and writes one line per check to a
 * report. The compound operators work on copies, so the operands keep their values for the checks
 * that follow.
 */
#include "selftest/SelfTestReport.h"
#include "selftest/SelfTests.h"

void RunVector2DTests() {
    SelfTestReport report("TestVector2D.txt");
    Vector2D set;
    set.Set(1, 2);
    // Read back through a copy, so this check covers Set and copying together.
    const Vector2D copy = set;
    report.CheckNear("Vec2Set: \t\t", Vector2D(1, 2), copy);

    const Vector2D a(2, -4);
    const Vector2D b(1, 7);
    report.CheckNear("Vec2Neg: \t\t", Vector2D(-2, 4), -a);
    report.CheckNear("Vec2Add 1: \t\t", Vector2D(3, 3), a + b);
    Vector2D sum = a;
    sum += b;
    report.CheckNear("Vec2Add 2: \t\t", Vector2D(3, 3), sum);
    report.CheckNear("Vec2Sub 1: \t\t", Vector2D(1, -11), a - b);
    Vector2D difference = a;
    difference -= b;
    report.CheckNear("Vec2Sub 2: \t\t", Vector2D(1, -11), difference);
    // The length of (3, 4) is 5, hence 3/5 and 4/5.
    report.CheckNear("Vec2Normalize: \t\t", Vector2D(0.6f, 0.8f), Vec2Normalize(Vector2D(3, 4)));

    const Vector2D c(2, -5);
    report.CheckNear("Vec2Scale 1: \t\t", Vector2D(6, -15), c * 3.0f);
    report.CheckNear("Vec2Scale 2: \t\t", Vector2D(6, -15), 3.0f * c);
    Vector2D scaled = c;
    scaled *= 3.0f;
    report.CheckNear("Vec2Scale 3: \t\t", Vector2D(6, -15), scaled);
    report.CheckNear("Vec2Scale 4: \t\t", Vector2D(2, -5), Vector2D(6, -15) / 3.0f);
    Vector2D divided(6, -15);
    divided /= 3.0f;
    report.CheckNear("Vec2Scale 5: \t\t", Vector2D(2, -5), divided);

    report.CheckNear("Vec2Length: \t\t", 5.0, Vec2Length(Vector2D(3, -4)));
    report.CheckNear("Vec2SquareLength: \t", 25.0, Vec2SquareLength(Vector2D(3, -4)));
    // The offset is (2, -4), so the length is the root of 4 + 16 = 20.
    report.CheckNear("Vec2Distance: \t\t", 4.472136, Vec2Distance(Vector2D(2, 3), Vector2D(4, -1)));
    report.CheckNear("Vec2SquareDistance: \t", 20.0, Vec2SquareDistance(Vector2D(2, 3), Vector2D(4, -1)));
    // 3 * 4 + 2 * (-6) = 0: the two are perpendicular.
    report.CheckNear("Vec2DotProduct: \t", 0.0, Vec2DotProduct(Vector2D(3, 2), Vector2D(4, -6)));
    // 3 * (-6) - 2 * 4 = -26; swapped operands would give +26, so the sign pins their order.
    report.CheckNear("Vec2CrossProductMag: \t", -26.0, Vec2CrossProductMag(Vector2D(3, 2), Vector2D(4, -6)));
}
