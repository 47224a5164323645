// Level0 played by keys: the player walks right from the start to the lamp switch, and E there
// lights the dark lamp beside it.
#include "support/GameShots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace game_shots;

// The camera starts at its left bound and follows the player once the player has passed it.
constexpr double kCameraStartX = -0.6;
// The switched lamp stands in column 42: x = (42 + 0.5) x 0.01459 - 1; its lantern is at row 502 of
// the shot (the camera does not move up or down in this level).
constexpr double kLampX = 42.5 * 0.01459 - 1.0;
constexpr int kLanternRow = 502;

// Pixels brighter than 150 (of 255) in the square of 120 pixels around (cx, cy).
int BrightPixelsAround(const PngImage& image, int cx, int cy) {
    int count = 0;
    for (int y = cy - 60; y < cy + 60; ++y) {
        for (int x = cx - 60; x < cx + 60; ++x) {
            count += Grey(image, x, y) > 150.0;
        }
    }
    return count;
}

// The level's own brightening (falling crate, timer) is over by frame 1200. Holding D for 190
// frames brings the player from column 12 into the reach of the switch in column 36; E is pressed
// for a tenth of a second, as a hand presses it.
TEST(PlayerLampRun, WalkingToTheSwitchAndPressingELightsTheLamp) {
    GameRun run;
    const std::string script =
        ThroughTheMenus() +
        "1200 shot start.png\n"
        "1210 down D\n1400 up D\n"
        "1440 shot before.png\n"
        "1450 down E\n1456 up E\n"
        "1490 shot after.png\n"
        "1500 quit\n";
    ASSERT_NO_FATAL_FAILURE(PlayCleanly(run, script));

    const PngImage start = Shot(run, "start.png");
    const PngImage before = Shot(run, "before.png");
    const PngImage after = Shot(run, "after.png");
    ASSERT_EQ(start.Width(), kWidth);

    // The camera followed the walking player: the ground moved left under it, and it is the same
    // ground, moved.
    const int shift = GroundShift(start, before);
    EXPECT_GT(shift, 150);
    EXPECT_LT(GroundDifference(start, before, shift), 4.0);
    EXPECT_GT(GroundDifference(start, before, 0), 3 * GroundDifference(start, before, shift));

    // The player stands still for the two last shots; the lantern went from dark to lit.
    const int lanternX = static_cast<int>(kWidth / 2 + (kLampX - kCameraStartX) * kPixelsPerUnit) - shift;
    EXPECT_LT(BrightPixelsAround(before, lanternX, kLanternRow), 100);
    EXPECT_GT(BrightPixelsAround(after, lanternX, kLanternRow), 700);
}

} // namespace
