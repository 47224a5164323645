#include "support/GameShots.h"
#include "support/GuiWindowEdges.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace game_shots;

// The gold of the menu titles ("KESTRUNE", "PAUSED", "ARE YOU SURE?") somewhere in a box.
bool ShowsGoldTitle(const PngImage& image, int x0, int y0, int width, int height) {
    return CountPixels(image, Box{x0, y0, x0 + width, y0 + height}, IsTitleGold) > width * height / 20;
}

// The menus driven by keys only, in one run of the game: the main menu opens with PLAY selected and
// starts Level0 through the loading scene; the pause menu resumes, goes to the main menu through
// the confirm menu; the main menu's QUIT ends the game after its confirm menu.
TEST(MenuFlow, KeysLeadFromTheMainMenuIntoTheLevelAndBackAndOut) {
    GameRun run;
    const std::string script =
        SplashSkipped() +
        "640 shot menu.png\n"
        "650 tap ENTER\n"        // PLAY
        "880 shot level.png\n"
        "890 tap ESC\n"
        "920 shot pause.png\n"
        "930 tap ENTER\n"        // RESUME
        "960 shot resumed.png\n"
        "970 tap ESC\n"
        "1000 tap DOWN\n1020 tap DOWN\n1040 tap DOWN\n"
        "1060 tap ENTER\n"       // MAIN MENU: the confirm menu
        "1100 shot confirm.png\n"
        "1110 tap DOWN\n"        // YES
        "1130 tap ENTER\n"
        "1230 shot menu2.png\n"
        "1240 tap UP\n"          // QUIT
        "1260 tap ENTER\n"
        "1300 tap DOWN\n"        // YES
        "1320 tap ENTER\n"
        "1600 quit\n";
    const GameRun::Result result = run.Start({}, script);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    // Ended by the confirmed QUIT, not by the script's window close.
    EXPECT_EQ(result.output.find("Window Close"), std::string::npos);

    const PngImage menu = Shot(run, "menu.png");
    ASSERT_EQ(menu.Width(), 1600);
    EXPECT_TRUE(ShowsGoldTitle(menu, 500, 120, 600, 110));
    // PLAY selected: lit and brighter than the idle HOW TO PLAY below it.
    EXPECT_GT(Brightness(menu, Box{690, 430, 890, 470}), Brightness(menu, Box{690, 520, 890, 560}) + 10.0);

    const PngImage level = Shot(run, "level.png");
    EXPECT_FALSE(ShowsGoldTitle(level, 500, 120, 600, 110));
    // Outside editor mode the level's debug-window groups are not drawn: none of their edges shows.
    EXPECT_LT(VerticalBorderShare(level, 319, 40, 880), 0.1);
    EXPECT_LT(VerticalBorderShare(level, 1280, 40, 880), 0.1);
    EXPECT_LT(HorizontalBorderShare(level, 635, 340, 1260), 0.1);
    EXPECT_LT(HorizontalBorderShare(level, 282, 1290, 1590), 0.1);
    EXPECT_TRUE(ShowsGoldTitle(Shot(run, "pause.png"), 620, 130, 360, 70));
    EXPECT_FALSE(ShowsGoldTitle(Shot(run, "resumed.png"), 620, 130, 360, 70));
    EXPECT_TRUE(ShowsGoldTitle(Shot(run, "confirm.png"), 460, 290, 680, 70));
    const PngImage menu2 = Shot(run, "menu2.png");
    EXPECT_TRUE(ShowsGoldTitle(menu2, 500, 120, 600, 110));
    EXPECT_FALSE(ShowsGoldTitle(menu2, 460, 290, 680, 70));
}

} // namespace
