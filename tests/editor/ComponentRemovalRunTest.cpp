// A component removed with its section's close button in the real editor.
#include "ToolsLevel.h"

#include <gtest/gtest.h>

#include "support/PngImage.h"

namespace {

using namespace ToolsLevel;

constexpr Pixel kFirstClose{297, 377};

// Pixels of the crate's brown (green about two thirds of red, blue about half of green) around the object's
// cell; the red ripple and its blend with the grid are not brown.
int CratePixels(const PngImage& shot, Pixel centre) {
    int count = 0;
    for (int y = centre.y - 30; y < centre.y + 30; ++y) {
        for (int x = centre.x - 30; x < centre.x + 30; ++x) {
            const auto pixel = shot.Pixel(x, y);
            const int red = pixel[0];
            const int green = pixel[1];
            count += red > 60 && 2 * green > red && 4 * green < 3 * red && 10 * pixel[2] < 7 * green;
        }
    }
    return count;
}

// The mesh goes from the object (the ripple that linked to it stays and is applied again by Enter), and its
// sprite is no longer shown, as for an object made without a mesh.
TEST(ComponentRemovalRun, ClosingTheMeshSectionRemovesItAndHidesTheSprite) {
    ToolsEditorRun run(Level(Gridbox(68, 40, Mesh("Sprites/props/crate.png", 4, 4) + "<Ripple/>")));
    const Pixel object = PixelOf(68, 40);
    const std::string script = Click(90, object) + At(94, "shot before.png") + Click(96, kFirstClose) +
                               At(102, "tap ENTER") + Move(106, Pixel{1100, 200}) + At(108, "shot after.png");
    const GameRun::Result result = run.Run(script, 112);
    run.ExpectSavedAndPlayed(result);

    EXPECT_EQ(run.Component(68, 40, "Mesh"), nullptr);
    EXPECT_NE(run.Component(68, 40, "Ripple"), nullptr);
    EXPECT_GT(CratePixels(PngImage((run.Game().GameDir() / "before.png").string()), object), 300);
    EXPECT_EQ(CratePixels(PngImage((run.Game().GameDir() / "after.png").string()), object), 0);
}

} // namespace
