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
    ASSERT_NO_FATAL_FAILURE(PlayCleanly(run, script));

    // The selected button is lit; the others are dimmed.
    const PngImage hovered = Shot(run, "hovered.png");
    EXPECT_GT(Brightness(hovered, kQuit), Brightness(hovered, kPlay) + 10.0);
    const PngImage keyed = Shot(run, "keyed.png");
    EXPECT_GT(Brightness(keyed, kPlay), Brightness(keyed, kQuit) + 10.0);

    // Which title each shot shows, and which it must not (the KESTRUNE letters cover the band of
    // PAUSED, so that one is looked for in the level only): How To Play covers the main menu, and
    // Escape brings the main menu back; over the pause menu How To Play shows alone, and Escape
    // closes it and leaves the pause menu; Escape and P toggle the pause at each press.
    const struct {
        const char* shot;
        const Box* shown;  // null: the level alone
        const Box* hidden;
    } screens[] = {
        {"help.png", &kHowToPlayTitle, &kMainTitle},      {"helpClosed.png", &kMainTitle, &kHowToPlayTitle},
        {"twice.png", nullptr, &kPausedTitle},            {"paused.png", &kPausedTitle, &kHowToPlayTitle},
        {"pausedHelp.png", &kHowToPlayTitle, &kPausedTitle}, {"pausedAgain.png", &kPausedTitle, &kHowToPlayTitle},
        {"resumed.png", nullptr, &kPausedTitle},          {"pausedByP.png", &kPausedTitle, &kHowToPlayTitle},
    };
    for (const auto& screen : screens) {
        const PngImage image = Shot(run, screen.shot);
        if (screen.shown != nullptr) {
            EXPECT_TRUE(Shows(image, *screen.shown)) << screen.shot;
        }
        EXPECT_FALSE(Shows(image, *screen.hidden)) << screen.shot;
    }
}

} // namespace
