// Level3 played from its start to its exit by walking, interacting and throwing only: the player
// talks to the lamp keeper, saves, throws an energy ball behind it so that the wraith warps away to
// the noise, walks the wraith's road, puts out the mother's first lamp at its lever, slips past her
// in the dark and leaves by the exit door for the main menu.
#include "support/GameShots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace game_shots;

const Box kAboveGround{0, 200, kWidth, 800};  // below the HUD, which shows the charges in the ball's colour

// The wraith shines pale green over the dark (the keeper's coat is a darker green).
bool IsWraith(const std::array<int, 4>& p) { return p[1] > 190 && p[1] > p[0] + 12 && p[1] > p[2] + 12; }

// The text box's dark blue panel.
bool IsTextPanel(const std::array<int, 4>& p) {
    return std::abs(p[0] - 21) <= 6 && std::abs(p[1] - 26) <= 6 && std::abs(p[2] - 50) <= 6;
}

TEST(Level3PlayedThrough, TalkingThrowingPastTheWraithAndDousingTheMothersLampLeadToTheExit) {
    GameRun run;
    PlayStarts(run, "SaveFile/Level3.xml");
    std::string script = ThroughTheMenus() +
                         "820 down D\n880 up D\n"
                         "885 shot approach.png\n"
                         "900 tap E\n"  // talk to the keeper: the player walks round him and he talks
                         "1000 shot talk.png\n";
    for (int frame = 1040; frame <= 1110; frame += 10) {
        script += std::to_string(frame) + " tap E\n";  // each page shown whole, then turned; the last closes
    }
    script += "1130 down D\n1182 up D\n"
              "1190 tap E\n"  // the save point before the wraith's road
              "1200 shot before.png\n"
              "1200 move 420 280\n1210 down LMOUSE\n1230 up LMOUSE\n"  // a throw up and far behind
              "1330 shot landed.png\n"
              "1440 shot warped.png\n"
              "1445 move 800 450\n"
              "1445 down D\n1817 up D\n"
              "1827 tap E\n"  // the lever: the first lamp of the house goes out
              "1840 down D\n2244 up D\n"
              "2255 tap E\n"  // the exit door
              "2445 shot menu.png\n"
              "2455 quit\n";
    ASSERT_NO_FATAL_FAILURE(PlayCleanly(run, script));

    // The keeper's words open the level's text box.
    const Box textBox{300, 700, 1300, 840};
    const int panelArea = (textBox.x1 - textBox.x0) * (textBox.y1 - textBox.y0);
    EXPECT_LT(CountPixels(Shot(run, "approach.png"), textBox, IsTextPanel), panelArea / 20);
    EXPECT_GT(CountPixels(Shot(run, "talk.png"), textBox, IsTextPanel), panelArea / 2);

    // Before the throw the wraith drifts on its road ahead of the player (in the middle of the view).
    // The ball lands far behind the player and rolls on away from it, knocking as it goes; the wraith
    // tears itself away and steps back in where it heard the ball: where it landed or further on.
    const PngImage before = Shot(run, "before.png");
    ASSERT_GT(CountPixels(before, kAboveGround, IsWraith), 200);
    EXPECT_GT(MeanColumn(before, kAboveGround, IsWraith), 1000.0);
    const PngImage landed = Shot(run, "landed.png");
    ASSERT_GT(CountPixels(landed, kAboveGround, IsEnergyBall), 20);
    const double ball = MeanColumn(landed, kAboveGround, IsEnergyBall);
    EXPECT_LT(ball, 500.0);
    const PngImage warped = Shot(run, "warped.png");
    ASSERT_GT(CountPixels(warped, kAboveGround, IsWraith), 200);
    const double wraith = MeanColumn(warped, kAboveGround, IsWraith);
    EXPECT_LT(wraith, ball + 100.0);

    // Out through the exit into the main menu, without a death on the way.
    EXPECT_GT(CountPixels(Shot(run, "menu.png"), Box{500, 120, 1100, 230}, IsTitleGold), 3000);
    EXPECT_EQ(VisitOf(run, "Level3.xml").visited, 1);
    EXPECT_EQ(VisitOf(run, "Level3.xml").restarted, 0);
}

} // namespace
