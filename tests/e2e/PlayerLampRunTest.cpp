// Level0 played by keys: the player walks right from the start to the lamp switch, and E there
// lights the dark lamp beside it.
#include "support/GameRun.h"
#include "support/PngImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Shots are 1600 x 900 at the level's zoom of 2.5, so one world unit is 2000 pixels. The camera
// starts at its left bound and follows the player once the player has passed it.
constexpr int kWidth = 1600;
constexpr double kPixelsPerUnit = 2000.0;
constexpr double kCameraStartX = -0.6;
// The switched lamp stands in column 42: x = (42 + 0.5) x 0.01459 - 1; its lantern is at row 502 of
// the shot (the camera does not move up or down in this level).
constexpr double kLampX = 42.5 * 0.01459 - 1.0;
constexpr int kLanternRow = 502;

double Grey(const PngImage& image, int x, int y) {
    const auto pixel = image.Pixel(x, y);
    return (pixel[0] + pixel[1] + pixel[2]) / 3.0;
}

// Mean difference between the ground rows (fixed to the world, below the grass) of `later` and
// those of `earlier` moved left by `shift` pixels.
double GroundDifference(const PngImage& earlier, const PngImage& later, int shift) {
    double sum = 0.0;
    int count = 0;
    for (int y = 840; y < 896; y += 4) {
        for (int x = 0; x + shift < kWidth; x += 2) {
            sum += std::fabs(Grey(later, x, y) - Grey(earlier, x + shift, y));
            ++count;
        }
    }
    return sum / count;
}

// How many pixels the ground has moved left from `earlier` to `later`: the shift that matches best.
int GroundShift(const PngImage& earlier, const PngImage& later) {
    int best = 0;
    double bestDifference = GroundDifference(earlier, later, 0);
    for (int shift = 1; shift <= 700; ++shift) {
        const double difference = GroundDifference(earlier, later, shift);
        if (difference < bestDifference) {
            bestDifference = difference;
            best = shift;
        }
    }
    return best;
}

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
        "0 move 4 4\n"
        "380 tap SPACE\n440 tap SPACE\n500 tap SPACE\n560 tap SPACE\n"  // the splash pictures
        "650 tap ENTER\n"                                               // PLAY
        "1200 shot start.png\n"
        "1210 down D\n1400 up D\n"
        "1440 shot before.png\n"
        "1450 down E\n1456 up E\n"
        "1490 shot after.png\n"
        "1500 quit\n";
    const GameRun::Result result = run.Start({}, script);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    for (const std::string& message : run.LogMessages()) {
        EXPECT_EQ(message.find("ERROR"), std::string::npos) << message;
    }

    const PngImage start((run.GameDir() / "start.png").string());
    const PngImage before((run.GameDir() / "before.png").string());
    const PngImage after((run.GameDir() / "after.png").string());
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
