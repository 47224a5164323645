#include "support/GameRun.h"
#include "support/GuiWindowEdges.h"
#include "support/PngImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Mean brightness (0..255) of a box of the screenshot.
double Brightness(const PngImage& image, int x0, int y0, int width, int height) {
    double sum = 0.0;
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
            const auto pixel = image.Pixel(x, y);
            sum += (pixel[0] + pixel[1] + pixel[2]) / 3.0;
        }
    }
    return sum / (width * height);
}

// The gold of the menu titles ("KESTRUNE", "PAUSED", "ARE YOU SURE?") somewhere in a box.
bool ShowsGoldTitle(const PngImage& image, int x0, int y0, int width, int height) {
    int gold = 0;
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
            const auto p = image.Pixel(x, y);
            gold += p[0] > 200 && p[1] > 150 && p[2] < 130 ? 1 : 0;
        }
    }
    return gold > width * height / 20;
}

// The menus driven by keys only, in one run of the game: the main menu opens with PLAY selected and
// starts Level0 through the loading scene; the pause menu resumes, goes to the main menu through
// the confirm menu; the main menu's QUIT ends the game after its confirm menu.
TEST(MenuFlow, KeysLeadFromTheMainMenuIntoTheLevelAndBackAndOut) {
    GameRun run;
    const std::string script =
        "0 move 4 4\n"
        "380 tap SPACE\n440 tap SPACE\n500 tap SPACE\n560 tap SPACE\n"  // the splash pictures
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

    const auto shot = [&run](const char* name) { return PngImage((run.GameDir() / name).string()); };
    const PngImage menu = shot("menu.png");
    ASSERT_EQ(menu.Width(), 1600);
    EXPECT_TRUE(ShowsGoldTitle(menu, 500, 120, 600, 110));
    // PLAY selected: lit and brighter than the idle HOW TO PLAY below it.
    EXPECT_GT(Brightness(menu, 690, 430, 200, 40), Brightness(menu, 690, 520, 200, 40) + 10.0);

    const PngImage level = shot("level.png");
    EXPECT_FALSE(ShowsGoldTitle(level, 500, 120, 600, 110));
    // Outside editor mode the level's debug-window groups are not drawn: none of their edges shows.
    EXPECT_LT(VerticalBorderShare(level, 319, 40, 880), 0.1);
    EXPECT_LT(VerticalBorderShare(level, 1280, 40, 880), 0.1);
    EXPECT_LT(HorizontalBorderShare(level, 635, 340, 1260), 0.1);
    EXPECT_LT(HorizontalBorderShare(level, 282, 1290, 1590), 0.1);
    EXPECT_TRUE(ShowsGoldTitle(shot("pause.png"), 620, 130, 360, 70));
    EXPECT_FALSE(ShowsGoldTitle(shot("resumed.png"), 620, 130, 360, 70));
    EXPECT_TRUE(ShowsGoldTitle(shot("confirm.png"), 460, 290, 680, 70));
    const PngImage menu2 = shot("menu2.png");
    EXPECT_TRUE(ShowsGoldTitle(menu2, 500, 120, 600, 110));
    EXPECT_FALSE(ShowsGoldTitle(menu2, 460, 290, 680, 70));
}

} // namespace
