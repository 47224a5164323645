// Level2 played by mouse and keys: a ball thrown onto the tin cans draws the shade off its route to
// them; a ball thrown at the maw stuns it, and the player walks through it; and the level played from
// its start to its exit door by walking, interacting and throwing only.
#include "support/GameShots.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace game_shots;

constexpr int kRows = 80;
// The player's row in the level file (it stands on the ground there).
constexpr int kPlayerRow = 8;
constexpr int kPlayerStart = 14;
// Screen x of a column once the camera has settled on the player standing at `playerColumn` (the
// player in the middle of the view; one column is about 29 pixels).
constexpr double kColumnPixels = 29.2;
int ScreenX(int column, int playerColumn) { return 800 + static_cast<int>((column - playerColumn) * kColumnPixels); }

constexpr int kCans = 40;
constexpr int kMaw = 103;

const Box kAboveGround{0, 200, kWidth, 800};

// Level2 opens from PLAY, its player standing at `column` instead of its start, so that a run begins
// by the mechanic it shows.
void PlayLevel2From(GameRun& run, int column) {
    PlayStarts(run, "SaveFile/Level2.xml");
    std::string level = run.ReadFile("SaveFile/Level2.xml");
    const std::string start = "<Gridbox Number=\"" + std::to_string(kPlayerStart * kRows + kPlayerRow) +
                              "\" PrefabName=\"Player\">";
    const std::size_t at = level.find(start);
    ASSERT_NE(at, std::string::npos) << "Level2's player does not start where this run expects";
    level.replace(at, start.size(),
                  "<Gridbox Number=\"" + std::to_string(column * kRows + kPlayerRow) + "\" PrefabName=\"Player\">");
    run.WriteFile("SaveFile/Level2.xml", level);
}

// The maw's open mouth and eyes: light lime. Its stunned frames show neither.
bool IsMawGlow(const std::array<int, 4>& p) { return p[1] > 200 && p[0] > 120 && p[2] < 150 && p[1] > p[0] + 40; }

std::optional<double> EyeColumn(const PngImage& image) {
    if (CountPixels(image, kAboveGround, IsShadeEye) < 16) {
        return std::nullopt;
    }
    return MeanColumn(image, kAboveGround, IsShadeEye);
}

int Loads(const GameRun& run) { return CountContaining(run.LogMessages(), "Number of objects added to the quadtree"); }

// The player stands twelve columns left of the cans, out of the shade's sight, and
// throws a ball onto them. The shade's route lies off the view to the right: the clatter brings it
// into the view and over to the cans, where it stops, short of the player.
TEST(Level2Run, ABallThrownOntoTheTinCansDrawsTheShadeOffItsRouteToThem) {
    GameRun run;
    constexpr int kPlayer = 28;
    ASSERT_NO_FATAL_FAILURE(PlayLevel2From(run, kPlayer));
    std::string script = ThroughTheMenus() + "850 shot before.png\n" + "860 move " +
                         std::to_string(ScreenX(kCans, kPlayer)) + " 700\n865 down LMOUSE\n880 up LMOUSE\n";
    constexpr int kShots = 8;
    for (int i = 0; i < kShots; ++i) {
        script += std::to_string(1000 + 50 * i) + " shot lured" + std::to_string(i) + ".png\n";
    }
    script += "1400 quit\n";
    ASSERT_NO_FATAL_FAILURE(PlayCleanly(run, script));

    EXPECT_EQ(EyeColumn(Shot(run, "before.png")), std::nullopt) << "the shade was in view before the throw";
    std::vector<double> eyes;
    for (int i = 0; i < kShots; ++i) {
        if (const std::optional<double> column = EyeColumn(Shot(run, "lured" + std::to_string(i) + ".png"))) {
            eyes.push_back(*column);
        }
    }
    ASSERT_GE(eyes.size(), 2u) << "the shade never came into view";
    EXPECT_GT(eyes.front() - eyes.back(), 200.0) << "the shade did not walk toward the cans";
    EXPECT_NEAR(eyes.back(), ScreenX(kCans, kPlayer), 250.0);
    EXPECT_EQ(Loads(run), 1) << "the player was killed";
}

// The player stands between the crate and the maw, throws a ball at the maw and walks on through it
// while it is stunned: its glowing mouth and eyes go out, and the player comes out on its far side.
TEST(Level2Run, ABallThrownAtTheMawStunsItAndThePlayerWalksThroughIt) {
    GameRun run;
    constexpr int kPlayer = 96;
    ASSERT_NO_FATAL_FAILURE(PlayLevel2From(run, kPlayer));
    const std::string script = ThroughTheMenus() + "850 shot idle.png\n" + "860 move " +
                               std::to_string(ScreenX(kMaw, kPlayer)) + " 690\n865 down LMOUSE\n880 up LMOUSE\n"
                               "940 shot stunned.png\n"
                               "945 down D\n1090 up D\n"
                               "1100 shot through.png\n"
                               "1110 quit\n";
    ASSERT_NO_FATAL_FAILURE(PlayCleanly(run, script));

    const Box maw{ScreenX(kMaw, kPlayer) - 150, 450, ScreenX(kMaw, kPlayer) + 150, 800};
    const PngImage idle = Shot(run, "idle.png");
    const int glowing = CountPixels(idle, maw, IsMawGlow);
    EXPECT_GT(glowing, 500);
    EXPECT_LT(CountPixels(Shot(run, "stunned.png"), maw, IsMawGlow), glowing / 2);
    EXPECT_GT(GroundShift(idle, Shot(run, "through.png")), 300);
    EXPECT_EQ(Loads(run), 1) << "the player was killed";
}

// From the start: the shade hears the player's steps and comes to the wardrobe where the player
// hides; back out, the player throws a ball onto the cans behind, hides while the shade walks by to
// them and leaves while it stands there; the crate pushed into the maw stuns it, the player walks
// through, and the exit door leads on to Level3.
TEST(Level2PlayedThrough, StepsTheCansAndTheCratePushedIntoTheMawLeadToTheExit) {
    GameRun run;
    PlayStarts(run, "SaveFile/Level2.xml");
    constexpr int kWardrobe = 53;
    const std::string script =
        ThroughTheMenus() +
        "800 down D\n1139 up D\n"
        "1141 down E\n1151 up E\n"      // into the wardrobe: the steps were heard
        "1240 shot cameToTheSteps.png\n"
        "1570 tap E\n"                  // out, once the shade is back on its route
        "1580 move " + std::to_string(ScreenX(kCans, kWardrobe)) + " 700\n1585 down LMOUSE\n1600 up LMOUSE\n"
        "1612 down E\n1622 up E\n"      // and in again
        "1895 shot atTheCans.png\n"
        "1900 tap E\n1910 down D\n"     // out, and on
        "2190 down E\n2200 up E\n"      // the crate, pushed into the maw
        "2300 shot beforeTheMaw.png\n"
        "2420 shot mawStunned.png\n"
        "2552 up D\n2565 tap E\n"       // the exit door
        "3000 quit\n";
    ASSERT_NO_FATAL_FAILURE(PlayCleanly(run, script));

    // The shade came from its route to the wardrobe, and later stood at the cans, left of it.
    const std::optional<double> atSteps = EyeColumn(Shot(run, "cameToTheSteps.png"));
    ASSERT_TRUE(atSteps.has_value());
    EXPECT_NEAR(*atSteps, 800.0, 250.0);
    const std::optional<double> atCans = EyeColumn(Shot(run, "atTheCans.png"));
    ASSERT_TRUE(atCans.has_value());
    EXPECT_LT(*atCans, ScreenX(kCans, kWardrobe) + 150.0);

    const Box ahead{800, 450, kWidth, 800};
    const int glowing = CountPixels(Shot(run, "beforeTheMaw.png"), ahead, IsMawGlow);
    EXPECT_GT(glowing, 500);
    EXPECT_LT(CountPixels(Shot(run, "mawStunned.png"), kAboveGround, IsMawGlow), glowing / 3);

    EXPECT_EQ(VisitOf(run, "Level2.xml").visited, 1);
    EXPECT_EQ(VisitOf(run, "Level2.xml").restarted, 0);
    EXPECT_EQ(VisitOf(run, "Level3.xml").visited, 1);
}

} // namespace
