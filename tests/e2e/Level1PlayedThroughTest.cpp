// Level1 played from its start to its exit by walking and interacting only: the player hides in
// the wardrobe while the shade walks by, pushes the crate into the pit and crosses, and the exit
// door leads on into Level2.
#include "support/GameShots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace game_shots;

const Box kAboveGround{0, 0, kWidth, 800};
const Box kBelowGround{0, 800, kWidth, 860};

// The shade walks its route from column 44 to 60 and back, waiting at each end. The player reaches
// the wardrobe (column 52) while the shade waits at the far end, and hides before it comes back;
// it leaves once the shade has passed and waits at the near end, and walks away faster than the
// shade follows.
TEST(Level1PlayedThrough, HidingFromTheShadeAndFillingThePitLeadToTheExitAndLevel2) {
    GameRun run;
    PlayStarts(run, "SaveFile/Level1.xml");
    const std::string script =
        ThroughTheMenus() +
        "780 down D\n1048 up D\n"
        "1052 down E\n1060 up E\n"  // hold E at the wardrobe: hidden
        "1070 shot hidden.png\n"
        "1300 shot passed.png\n"
        "1330 tap E\n"              // press and release again: out
        "1345 down D\n"
        "1535 down E\n1545 up E\n"  // grab the crate: pushed into the pit
        "1700 shot crateInPit.png\n"
        "2001 up D\n"
        "2010 tap E\n"              // the exit door
        "2200 quit\n";
    ASSERT_NO_FATAL_FAILURE(PlayCleanly(run, script));

    // While the player hides the camera stands still, and the shade walks from one side of the
    // middle of the view (where the player hides) to the other.
    const PngImage hidden = Shot(run, "hidden.png");
    const PngImage passed = Shot(run, "passed.png");
    EXPECT_LT(GroundDifference(hidden, passed), 1.0);
    ASSERT_GT(CountPixels(hidden, kAboveGround, IsShadeEye), 16);
    ASSERT_GT(CountPixels(passed, kAboveGround, IsShadeEye), 16);
    EXPECT_GT(MeanColumn(hidden, kAboveGround, IsShadeEye), 850.0);
    EXPECT_LT(MeanColumn(passed, kAboveGround, IsShadeEye), 750.0);

    EXPECT_GT(CountPixels(Shot(run, "crateInPit.png"), kBelowGround, IsCrateWood), 500);

    // Out through the exit into Level2, without a death on the way.
    EXPECT_EQ(VisitOf(run, "Level2.xml").visited, 1);
    EXPECT_EQ(VisitOf(run, "Level1.xml").visited, 1);
    EXPECT_EQ(VisitOf(run, "Level1.xml").restarted, 0);
}

} // namespace
