/*
 * Checks the mapping between tile indices and world positions in both directions, along with the
 * size and clamping helpers. The conversions follow the size held by CurrentLevelGrid(), which
 * outlives a single test, so the test that changes it puts the default back at its end.
 */
#include "core/LevelGrid.h"

#include <gtest/gtest.h>

TEST(LevelGrid, TileCentresOfTheDefaultGrid) {
    struct Case {
        int index;
        float x;
        float y;
    };
    // Indices run up a column before moving to the next: 5480 is 68 * 80 + 40, which gives x =
    // -0.99212 + 68 * 0.01459 = 0 and y = -0.9875 + 40 * 0.025 = 0.0125.
    const Case cases[] = {{0, -0.99212f, -0.9875f}, {79, -0.99212f, 0.9875f}, {80, -0.97753f, -0.9875f},
                          {5480, 0.0f, 0.0125f}};
    for (const Case& c : cases) {
        const Vector2D centre = GridIndexToWorld(c.index);
        EXPECT_NEAR(centre.x, c.x, 1e-5f) << c.index;
        EXPECT_NEAR(centre.y, c.y, 1e-5f) << c.index;
    }
    EXPECT_EQ(WorldToGridIndex(0, 0), 5480);
}

TEST(LevelGrid, ConversionsInvertOverEveryTileAndFollowResize) {
    for (const LevelGridSize size : {LevelGridSize{137, 80}, LevelGridSize{40, 25}}) {
        CurrentLevelGrid() = size;
        const int cells = static_cast<int>(size.columns * size.rows);
        for (int i = 0; i < cells; ++i) {
            const Vector2D centre = GridIndexToWorld(i);
            ASSERT_EQ(WorldToGridIndex(centre.x, centre.y), i);
        }
        EXPECT_LT(WorldToGridIndex(-5, -5), 0);
    }
    CurrentLevelGrid() = LevelGridSize();
}

TEST(LevelGrid, SizesAndClamping) {
    const Vector2D size = GridToWorldSize(2, 4);
    EXPECT_FLOAT_EQ(size.x, 0.02918f);
    EXPECT_FLOAT_EQ(size.y, 0.1f);
    const Vector2D clamped = ClampToLevel(Vector2D(5, -5));
    EXPECT_FLOAT_EQ(clamped.x, 137 * 0.01459f / 2);
    EXPECT_FLOAT_EQ(clamped.y, -1.0f);
}
