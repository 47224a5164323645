// Throws seen on screen in Level0, by the mouse: to the right, to the left and straight up. While
// aiming the dots show the flight on the cursor's side, and each ball lands on that side.
#include "support/GameShots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace game_shots;

// The player stands at its start (screen x 365) while the camera rests at its left bound; its
// head is at about row 580.
constexpr int kPlayerX = 365;

// Aim-dot pixels of a box (the cursor's box left out): bright yellow, where the plain view (before
// aiming) is darker.
int DotPixels(const PngImage& aiming, const PngImage& plain, const Box& box, const Box& cursor) {
    int count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            if (x >= cursor.x0 && x < cursor.x1 && y >= cursor.y0 && y < cursor.y1) {
                continue;
            }
            const auto p = aiming.Pixel(x, y);
            const bool yellow = p[0] > 150 && p[1] > 120 && p[2] < p[0] - 30;
            count += yellow && Grey(aiming, x, y) > Grey(plain, x, y) + 40.0 ? 1 : 0;
        }
    }
    return count;
}

// The player's orange scarf, in the dim light of the level's start too.
bool IsScarf(const std::array<int, 4>& p) { return p[0] > 110 && p[0] * 2 > p[1] * 3 && p[1] > p[2] + 25; }

TEST(ThrowRun, ThrowsRightLeftAndUpShowTheirDotsAndLandOnTheCursorsSide) {
    GameRun run;
    // The level starts without charges and fills one a second: the first throw, a second after the
    // level is up, has one.
    const std::string script =
        ThroughTheMenus() +
        "850 move 800 450\n855 shot plain.png\n"
        "860 down LMOUSE\n880 shot aimRight.png\n881 up LMOUSE\n"
        "940 shot right.png\n"
        "1000 move 100 450\n"
        "1010 down LMOUSE\n1030 shot aimLeft.png\n1031 up LMOUSE\n"
        "1090 shot left.png\n"
        "1100 move 375 350\n"
        "1110 down LMOUSE\n1130 shot aimUp.png\n1131 up LMOUSE\n"
        "1150 shot up.png\n"
        "1230 shot upLanded.png\n"
        "1240 quit\n";
    ASSERT_NO_FATAL_FAILURE(PlayCleanly(run, script));

    const PngImage plain = Shot(run, "plain.png");
    ASSERT_EQ(plain.Width(), kWidth);
    // The dots: sixteen of a few pixels each, between the player and the cursor (not on the
    // player, the cursor or the flickering lamp).
    EXPECT_GT(DotPixels(Shot(run, "aimRight.png"), plain, Box{kPlayerX + 60, 150, 620, 700}, Box{780, 430, 840, 490}), 30);
    EXPECT_GT(DotPixels(Shot(run, "aimLeft.png"), plain, Box{0, 150, kPlayerX - 60, 700}, Box{80, 430, 140, 490}), 30);
    EXPECT_GT(DotPixels(Shot(run, "aimUp.png"), plain, Box{kPlayerX - 150, 100, kPlayerX + 250, 520}, Box{355, 330, 415, 390}),
              30);

    // Each ball: the first flies off to the right, the second to the left, the third up above the
    // player's head and down beside it.
    // Below the HUD, which shows the charges in the ball's colour.
    const Box belowHud{0, 200, kWidth, 900};
    const PngImage right = Shot(run, "right.png");
    EXPECT_GT(MeanColumn(right, belowHud, IsEnergyBall), kPlayerX + 150.0);
    const Box leftSide{0, 0, kPlayerX - 100, 900};
    EXPECT_EQ(CountPixels(right, leftSide, IsEnergyBall), 0);
    EXPECT_GT(CountPixels(Shot(run, "left.png"), leftSide, IsEnergyBall), 20);
    EXPECT_GT(CountPixels(Shot(run, "up.png"), Box{kPlayerX - 150, 0, kPlayerX + 250, 520}, IsEnergyBall), 20);
    const PngImage upLanded = Shot(run, "upLanded.png");
    EXPECT_GT(CountPixels(upLanded, Box{kPlayerX - 200, 600, kPlayerX + 300, 800}, IsEnergyBall), 20);

    // The balls leave the player where it stands (its scarf is where it was, give or take a turn).
    const Box player{kPlayerX - 100, 500, kPlayerX + 100, 760};
    ASSERT_GT(CountPixels(plain, player, IsScarf), 50);
    EXPECT_NEAR(MeanColumn(upLanded, player, IsScarf), MeanColumn(plain, player, IsScarf), 12.0);
}

} // namespace
