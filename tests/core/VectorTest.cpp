/*
 * Fixes the arithmetic, comparison and printing of the vector types, and the conversion of a
 * Vector4 to a Color. Much of it concerns edge cases that callers can run into: NaN, negative
 * zero, zero length, indices past the end and channels outside 0 to 1. These give defined results
 * rather than errors, so a caller has to check for them itself.
 */
#include "core/Vector2D.h"
#include "core/Vector3.h"
#include "core/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

TEST(Vector2D, ArithmeticAndProducts) {
    const Vector2D a(3, 4);
    const Vector2D b(-1, 2);
    EXPECT_FALSE((a + b) != Vector2D(2, 6));
    EXPECT_FALSE((a - b) != Vector2D(4, 2));
    EXPECT_FALSE((a * b) != Vector2D(-3, 8));
    EXPECT_FALSE((2.0f * a) != (a * 2.0f));
    EXPECT_FLOAT_EQ(Vec2Length(a), 5.0f);
    EXPECT_FLOAT_EQ(Vec2SquareDistance(a, b), 20.0f);
    EXPECT_FLOAT_EQ(Vec2DotProduct(a, b), 5.0f);
    // 3 * 2 - 4 * (-1) = 10.
    EXPECT_FLOAT_EQ(Vec2CrossProductMag(a, b), 10.0f);
    // Negation flips the sign bit and gives -0, which subtracting from 0 would not.
    EXPECT_TRUE(std::signbit((-Vector2D()).x));
}

TEST(Vector2D, ComparisonsNeedBothComponentsAndTreatNanAsDifferent) {
    // x is smaller but y is equal, so neither vector is less than the other; such an operator
    // gives no total order for sorting.
    EXPECT_FALSE(Vector2D(1, 5) < Vector2D(2, 5));
    EXPECT_TRUE(Vector2D(1, 4) < Vector2D(2, 5));
    EXPECT_TRUE(Vector2D(3, 6) > Vector2D(2, 5));
    const Vector2D nan(NAN, 0);
    EXPECT_TRUE(nan != nan);
    EXPECT_TRUE(nan.IsNonZero());
    EXPECT_FALSE(Vector2D(-0.0f, 0.0f).IsNonZero());
}

TEST(Vector2D, NormalizingZeroGivesNan) {
    // There is no guard for length zero: 0 / 0 makes the components NaN.
    const Vector2D unit = Vec2Normalize(Vector2D());
    EXPECT_TRUE(std::isnan(unit.x) && std::isnan(unit.y));
    Vector3 zero;
    zero.Normalize();
    EXPECT_TRUE(std::isnan(zero.x) && std::isnan(zero.y) && std::isnan(zero.z));
}

TEST(Vector2D, StreamsWithDefaultFloatFormat) {
    std::ostringstream text;
    text << Vector2D(0.5f, -2.0f) << '|' << Vector2D(2500000.0f, 0.1f);
    EXPECT_EQ(text.str(), "x= 0.5 y= -2|x= 2.5e+06 y= 0.1");
}

TEST(Vector4, IndexBeyondRangeReachesLastComponent) {
    Vector3 v3(1, 2, 3);
    Vector4 v4;
    EXPECT_EQ(v3[7], 3.0f);
    // An index past the end reads the last component, here the default w of 1, and the write below
    // lands there too.
    EXPECT_EQ(v4[7], 1.0f);
    v4[7] = 9.0f;
    EXPECT_EQ(v4.w, 9.0f);
}

TEST(Vector4, ToColorTruncatesAndWraps) {
    const Color c = Vector4(1.0f, 0.5f, 0.0f, 1.0f).ToColor();
    EXPECT_EQ(c.r, 255);
    // 0.5 * 255 = 127.5 is cut off, not rounded. The float channel is then taken from the byte, so
    // it is 127 / 255 and not 0.5.
    EXPECT_EQ(c.g, 127);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 255);
    EXPECT_FLOAT_EQ(c.fg, 127.0f / 255.0f);
    EXPECT_EQ(Vector4(2.0f, 0, 0, 0).ToColor().r, 254);  // 510 mod 256
    EXPECT_EQ(Color(256 + 7, 0, 0, 0).r, 7);
}

// Channels of any size wrap modulo 256 (huge ones are multiples of 256); those without a value give 0.
TEST(Vector4, ToColorOfChannelsFarOutsideTheRangeIsDefined) {
    // -1 gives -255, which wraps to 1; -0.5 gives -127.5, cut to -127 and wrapped to 129; 1e6
    // gives 255000000, which leaves 192 modulo 256.
    const struct {
        float channel;
        int byte;
    } cases[] = {{-1.0f, 1},
                 {-0.5f, 129},
                 {1e6f, 192},
                 {1e30f, 0},
                 {-1e30f, 0},
                 {std::numeric_limits<float>::max(), 0},
                 {std::numeric_limits<float>::infinity(), 0},
                 {-std::numeric_limits<float>::infinity(), 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        const Color color = Vector4(c.channel, c.channel, c.channel, c.channel).ToColor();
        EXPECT_EQ(color.r, c.byte) << c.channel;
        EXPECT_EQ(color.a, c.byte) << c.channel;
        EXPECT_FLOAT_EQ(color.fr, static_cast<float>(c.byte / 255.0)) << c.channel;
    }
}
