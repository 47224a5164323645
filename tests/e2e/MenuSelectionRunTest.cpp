// The menus as a player meets them, by mouse and keys in one run: one selection, moved by the mouse
// and by the keys alike; How To Play closed by Escape from the main menu and from the pause menu,
// which it leaves showing; Escape and P toggle the pause at every press.
#include "support/GameShots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace game_shots;

// Where the main menu's PLAY and QUIT buttons show, and bands of the titles that no other title
// covers: the top of "KESTRUNE", the foot of "HOW TO PLAY" and the middle of "PAUSED".
const Box kPlay{690, 430, 910, 470};
const Box kQuit{690, 790, 910, 830};
const Box kMainTitle{500, 110, 1100, 150};
const Box kHowToPlayTitle{560, 245, 1040, 262};
const Box kPausedTitle{620, 170, 980, 200};

// A tenth of the band is title gold.
bool Shows(const PngImage& image, const Box& title) {
    return CountPixels(image, title, IsTitleGold) > (title.x1 - title.x0) * (title.y1 - title.y0) / 10;
}

TEST(MenuSelectionRun, OneSelectionForMouseAndKeysAndEscapeClosesHowToPlay) {
    GameRun run;
    const std::string script =
        SplashSkipped() +
        "600 move 800 800\n605 move 802 804\n"  // the mouse onto QUIT
        "620 shot hovered.png\n"
        "630 tap DOWN\n"                        // from QUIT on: PLAY
        "640 shot keyed.png\n"
        "650 tap DOWN\n660 tap ENTER\n"         // HOW TO PLAY
        "700 shot help.png\n"
        "710 tap ESC\n"
        "740 shot helpClosed.png\n"
        "750 tap UP\n760 tap ENTER\n"           // PLAY
        "900 tap ESC\n920 tap ESC\n"            // pause and on again, 20 frames apart
        "940 shot twice.png\n"
        "960 tap ESC\n"
        "980 shot paused.png\n"
        "990 tap DOWN\n1000 tap ENTER\n"        // HOW TO PLAY over the pause menu
        "1040 shot pausedHelp.png\n"
        "1050 tap ESC\n"
        "1080 shot pausedAgain.png\n"
        "1090 tap UP\n1100 tap ENTER\n"         // RESUME
        "1130 shot resumed.png\n"
        "1140 tap P\n"
        "1160 shot pausedByP.png\n"
        "1170 quit\n";
    const GameRun::Result result = run.Start({}, script);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(Errors(run.LogMessages()), std::vector<std::string>{});

    const auto shot = [&run](const char* name) { return PngImage((run.GameDir() / name).string()); };
    // The selected button is lit; the others are dimmed.
    const PngImage hovered = shot("hovered.png");
    EXPECT_GT(Brightness(hovered, kQuit), Brightness(hovered, kPlay) + 10.0);
    const PngImage keyed = shot("keyed.png");
    EXPECT_GT(Brightness(keyed, kPlay), Brightness(keyed, kQuit) + 10.0);

    // How To Play covers the main menu, and Escape brings the main menu back.
    EXPECT_TRUE(Shows(shot("help.png"), kHowToPlayTitle));
    EXPECT_FALSE(Shows(shot("help.png"), kMainTitle));
    EXPECT_TRUE(Shows(shot("helpClosed.png"), kMainTitle));
    EXPECT_FALSE(Shows(shot("helpClosed.png"), kHowToPlayTitle));

    EXPECT_FALSE(Shows(shot("twice.png"), kPausedTitle));
    EXPECT_TRUE(Shows(shot("paused.png"), kPausedTitle));
    // Over the pause menu How To Play shows alone; Escape closes it and leaves the pause menu.
    EXPECT_TRUE(Shows(shot("pausedHelp.png"), kHowToPlayTitle));
    EXPECT_FALSE(Shows(shot("pausedHelp.png"), kPausedTitle));
    EXPECT_TRUE(Shows(shot("pausedAgain.png"), kPausedTitle));
    EXPECT_FALSE(Shows(shot("pausedAgain.png"), kHowToPlayTitle));
    EXPECT_FALSE(Shows(shot("resumed.png"), kPausedTitle));
    EXPECT_TRUE(Shows(shot("pausedByP.png"), kPausedTitle));
}

} // namespace
