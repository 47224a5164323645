/*
 * Covers three independent groups of helpers: random numbers, the replacement of control names in
 * prompt texts, and the conversions between screen, world and pixels. The random test works on
 * counts with a wide tolerance; the others compare exact results.
 */
#include "core/Random.h"
#include "core/ScreenMapping.h"
#include "core/TextPrompts.h"

#include <gtest/gtest.h>

TEST(Random, IntCoversEndsAtHalfWeightAndFloatStaysInRange) {
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 40000; ++i) {
        const int value = RandomInt(0, 2);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 2);
        ++counts[value];
        const float f = RandomFloat(-1, 3);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 3.0f);
    }
    // The ends get half the weight of the middle value, as when a uniform number from 0 to 2 is
    // rounded. The standard deviation of these counts is at most 100, so 600 leaves ample room for
    // chance.
    EXPECT_NEAR(counts[0], 10000, 600);
    EXPECT_NEAR(counts[1], 20000, 600);
    EXPECT_NEAR(counts[2], 10000, 600);
    const int down = RandomInt(5, 3);
    EXPECT_TRUE(down >= 3 && down <= 5);
}

TEST(TextPrompts, FirstTokenOfEachKindIsReplaced) {
    const std::string text = "Press <INTERACT>, aim with <AIM> or <AIM>, <THROW> to throw, <SWITCH>";
    // Only the first <AIM> is replaced; the second stays in the text as it is.
    EXPECT_EQ(SubstitutePrompts(text, false), "Press E, aim with the MOUSE or <AIM>, LEFT CLICK to throw, TAB");
    EXPECT_EQ(SubstitutePrompts(text, true),
              "Press A, aim with the RIGHT ANALOG STICK or <AIM>, RB to throw, B");
    std::string unchanged = "none here";
    ReplaceFirst(unchanged, "<X>", "y");
    EXPECT_EQ(unchanged, "none here");
}

TEST(ScreenMapping, ConversionsThroughTheCameraView) {
    const CameraView view{Vector2D(0.5f, 0.25f), 2.0f};
    // The offset is divided by the zoom before the camera position is added: 0.5 + 1 / 2 = 1 and
    // 0.25 - 1 / 2 = -0.25.
    const Vector2D world = ScreenToWorld(Vector2D(1, -1), &view);
    EXPECT_FLOAT_EQ(world.x, 1.0f);
    EXPECT_FLOAT_EQ(world.y, -0.25f);
    const Vector2D pixel = WorldToPixel(Vector2D(0.5f, 0.25f), &view, Vector2D(1366, 768));
    EXPECT_FLOAT_EQ(pixel.x, 683.0f);
    EXPECT_FLOAT_EQ(pixel.y, 384.0f);
    // Without a view the position comes back unchanged.
    EXPECT_FALSE(ScreenToWorld(Vector2D(3, 4), nullptr) != Vector2D(3, 4));
}

TEST(ScreenMapping, LogicDistanceIsHorizontalOnlyAndFarOffScreenBeyondOneWidth) {
    const CameraView view{Vector2D(0, 0), 1.0f};
    EXPECT_TRUE(IsWithinLogicDistance(Vector2D(0.2f, 50.0f), view, Vector2D(0.5f, 0.5f)));
    EXPECT_FALSE(IsWithinLogicDistance(Vector2D(0.6f, 0.0f), view, Vector2D(0.5f, 0.5f)));
    EXPECT_FALSE(IsFarOffScreen(Vector2D(0, 9), view));
    // The limit lies between 1.9 and 2.1 from the camera, on either side, and height plays no
    // part.
    EXPECT_FALSE(IsFarOffScreen(Vector2D(1.9f, 0), view));
    EXPECT_TRUE(IsFarOffScreen(Vector2D(-2.1f, 0), view));
}
