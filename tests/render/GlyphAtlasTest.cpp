#include <gtest/gtest.h>

#include "render/GlyphAtlas.h"

namespace {

unsigned char At(const std::vector<unsigned char>& pixels, const GlyphAtlas& atlas, int x, int y)
{
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(atlas.Width()) + static_cast<size_t>(x)];
}

} // namespace

// Each bitmap lies where its rectangle says, read with its pitch, and the texels around
// it repeat its edges: a filter reaching half a texel past the edge reads the edge.
TEST(GlyphAtlas, BitmapsKeepTheirTexelsAndRepeatTheirEdges)
{
    GlyphAtlas atlas(16);
    const unsigned char first[] = {1, 2, 3, 99, 4, 5, 6, 99}; // 3 x 2, pitch 4
    const unsigned char second[] = {7, 8, 9, 10};              // 2 x 2
    GlyphAtlas::Rect a = atlas.Add(3, 2, first, 4);
    GlyphAtlas::Rect b = atlas.Add(2, 2, second, 2);
    const std::vector<unsigned char> pixels = atlas.Pixels();
    ASSERT_EQ(pixels.size(), static_cast<size_t>(atlas.Width() * atlas.Height()));
    EXPECT_EQ(a.width, 3);
    EXPECT_EQ(a.height, 2);
    const int rows[4][5] = {{1, 1, 2, 3, 3}, {1, 1, 2, 3, 3}, {4, 4, 5, 6, 6}, {4, 4, 5, 6, 6}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(At(pixels, atlas, a.x - 1 + x, a.y - 1 + y), rows[y][x]) << x << "," << y;
    EXPECT_GE(b.x - 1, a.x + a.width + 1); // the borders of neighbours do not overlap
    EXPECT_EQ(At(pixels, atlas, b.x, b.y), 7);
    EXPECT_EQ(At(pixels, atlas, b.x + 1, b.y + 1), 10);
    EXPECT_EQ(At(pixels, atlas, b.x + 2, b.y + 2), 10);
    EXPECT_EQ(At(pixels, atlas, b.x - 1, b.y + 1), 9);
}

TEST(GlyphAtlas, FullRowsStartANewRowAndTheHeightIsAPowerOfTwo)
{
    GlyphAtlas atlas(8);
    const unsigned char ink[12] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    GlyphAtlas::Rect a = atlas.Add(4, 3, ink, 4); // 6 x 5 with its border
    GlyphAtlas::Rect b = atlas.Add(4, 1, ink, 4); // no room beside it
    EXPECT_EQ(a.y, 1);
    EXPECT_EQ(b.x, 1);
    EXPECT_EQ(b.y, a.y + a.height + 2);
    EXPECT_EQ(atlas.Height(), 8); // 5 + 3 rows used
    GlyphAtlas::Rect c = atlas.Add(1, 1, ink, 1); // 3 wide: 2 columns are left beside b
    EXPECT_EQ(c.x, 1);
    EXPECT_EQ(c.y, b.y + b.height + 2);
    EXPECT_EQ(atlas.Height(), 16); // 8 + 3 rows used
    GlyphAtlas::Rect d = atlas.Add(2, 1, ink, 2); // fits beside c
    EXPECT_EQ(d.x, c.x + c.width + 2);
    EXPECT_EQ(d.y, c.y);
}

TEST(GlyphAtlas, EmptyAndOversizedBitmapsTakeNoRoom)
{
    GlyphAtlas atlas(8);
    const unsigned char ink[9] = {};
    for (GlyphAtlas::Rect r : {atlas.Add(0, 5, ink, 0), atlas.Add(3, 0, ink, 3), atlas.Add(7, 1, ink, 7)}) {
        EXPECT_EQ(r.width, 0);
        EXPECT_EQ(r.height, 0);
    }
    EXPECT_EQ(atlas.Height(), 1);
    EXPECT_EQ(atlas.Add(3, 3, ink, 3).x, 1);
}
