// Level0 played from its start to its door by walking and interacting only: the crate pushed into
// the pit carries the player across, the energy ball is taken on the way and the player walks on,
// and the door leads into Level1.
#include "support/GameShots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace game_shots;

// The ground band below the grass, where a crate shows only when it lies in a pit.
const Box kBelowGround{0, 800, kWidth, 860};
// Around the player, who stands near the middle of the view once the camera follows it.
const Box kAroundPlayer{500, 600, 1100, 800};
// All but the top, where the HUD shows the charges in the energy ball's colour.
const Box kBelowHud{0, 200, kWidth, 900};

TEST(Level0PlayedThrough, TheCratePushedIntoThePitCarriesThePlayerOverAndTheDoorLeadsOn) {
    GameRun run;
    const std::string script =
        ThroughTheMenus() +
        "900 down D\n"
        "1100 shot beforeCrate.png\n"
        "1160 down E\n1170 up E\n"  // grab the crate while walking on: it is pushed to the pit
        "1500 shot crateInPit.png\n"
        "1720 up D\n"               // at the energy ball
        "1722 shot atBall.png\n"
        "1725 tap E\n"              // the walk up to it, and it is taken
        "1760 shot taken.png\n"
        "1765 down D\n"
        "1900 shot walkedOn.png\n"
        "1925 up D\n"
        "1930 tap E\n"              // the door
        "2150 quit\n";
    ASSERT_NO_FATAL_FAILURE(PlayCleanly(run, script));

    EXPECT_LT(CountPixels(Shot(run, "beforeCrate.png"), kBelowGround, IsCrateWood), 50);
    EXPECT_GT(CountPixels(Shot(run, "crateInPit.png"), kBelowGround, IsCrateWood), 500);

    // The ball lies at the player's feet, then is in its hands (out of sight), and the player walks
    // on with it: its controls are back.
    EXPECT_GT(CountPixels(Shot(run, "atBall.png"), kAroundPlayer, IsEnergyBall), 20);
    const PngImage taken = Shot(run, "taken.png");
    EXPECT_LT(CountPixels(taken, kBelowHud, IsEnergyBall), 20);
    EXPECT_GT(GroundShift(taken, Shot(run, "walkedOn.png")), 150);

    // Through the door into Level1, and nobody died on the way.
    EXPECT_EQ(VisitOf(run, "Level0.xml").visited, 1);
    EXPECT_EQ(VisitOf(run, "Level0.xml").restarted, 0);
    EXPECT_EQ(VisitOf(run, "Level1.xml").visited, 1);
}

} // namespace
