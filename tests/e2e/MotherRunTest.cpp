// Level3's house played from its save point: the mother wakes when the player steps in, her scream
// a while later wakes the sleeping dolls, and when the player then stands in the lit lamp she turns
// its light red, rushes over and seizes the player, after which the level starts again.
#include "support/GameShots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace game_shots;

// Starts the player at the save point before the mother's house (column 74) in the run's copy.
void StartAtTheHouse(GameRun& run) {
    constexpr int kRows = 80;
    constexpr int kColumn = 74;
    constexpr int kStandRow = 8;
    std::string level = run.ReadFile("SaveFile/Level3.xml");
    const std::size_t player = level.find("\" PrefabName=\"Player\">");
    ASSERT_NE(player, std::string::npos);
    const std::size_t number = level.rfind('"', player - 1) + 1;
    level.replace(number, player - number, std::to_string(kColumn * kRows + kStandRow));
    run.WriteFile("SaveFile/Level3.xml", level);
}

// The dolls' eyes and light when awake: pink.
bool IsDollGlow(const std::array<int, 4>& p) { return p[0] > 180 && p[1] < 130 && p[2] > 120 && p[0] > p[2]; }
// The mother's colour on a lamp's light: deep red, no yellow in it.
bool IsMotherRed(const std::array<int, 4>& p) { return p[0] > 120 && p[1] * 3 < p[0] && p[2] * 2 < p[0]; }
// Her gown in that red light (the lit earth around it stays darker).
bool IsGownInRedLight(const std::array<int, 4>& p) { return p[0] > 80 && p[1] < 20 && p[2] < 30; }

TEST(MotherRun, HerScreamWakesTheDollsAndAPlayerInTheLitLampIsRushedSeizedAndTheLevelRestarts) {
    GameRun run;
    PlayStarts(run, "SaveFile/Level3.xml");
    ASSERT_NO_FATAL_FAILURE(StartAtTheHouse(run));
    // In over the threshold (about frame 815, the mother wakes) to the lever in the dark; her first
    // scream comes twelve seconds later. Then into the lamp's light, where the player stands.
    const std::string script = ThroughTheMenus() +
                               "800 down D\n845 up D\n"
                               "1480 shot asleep.png\n"
                               "1600 shot awake.png\n"
                               "1610 down D\n1650 up D\n"
                               "1700 shot seen.png\n"
                               "1760 shot rushing.png\n"
                               "1880 shot seized.png\n"
                               "2150 quit\n";
    ASSERT_NO_FATAL_FAILURE(PlayCleanly(run, script));

    const Box above{0, 200, kWidth, 800};
    const PngImage asleep = Shot(run, "asleep.png");
    const PngImage awake = Shot(run, "awake.png");
    EXPECT_LT(CountPixels(asleep, above, IsDollGlow), 10);
    EXPECT_GT(CountPixels(awake, above, IsDollGlow), 60);
    EXPECT_LT(CountPixels(awake, above, IsMotherRed), 200);

    // Seen in the lamp: its light turns red.
    const PngImage seen = Shot(run, "seen.png");
    EXPECT_GT(CountPixels(seen, above, IsMotherRed), 2000);
    EXPECT_EQ(CountPixels(seen, above, IsGownInRedLight), 0);

    // She comes in from the right, fast, and stands at the player (in the middle of the view).
    const PngImage rushing = Shot(run, "rushing.png");
    const PngImage seized = Shot(run, "seized.png");
    ASSERT_GT(CountPixels(rushing, above, IsGownInRedLight), 200);
    ASSERT_GT(CountPixels(seized, above, IsGownInRedLight), 1000);
    const double arrived = MeanColumn(seized, above, IsGownInRedLight);
    EXPECT_GT(MeanColumn(rushing, above, IsGownInRedLight), arrived + 150.0);
    EXPECT_NEAR(arrived, kWidth / 2.0, 150.0);

    // Her grasp takes the player, and the level starts again.
    EXPECT_EQ(VisitOf(run, "Level3.xml").restarted, 1);
}

} // namespace
