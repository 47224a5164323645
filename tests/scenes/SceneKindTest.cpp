/*
 * Pins down how a scene's name and the current kind decide the next kind, which kinds have a
 * display name, and how loading progress becomes a percentage. The tables are walked row by row
 * with EXPECT checks, so a wrong row is reported and the rest still run.
 */
#include <gtest/gtest.h>

#include "world/LoadingScene.h"
#include "world/SceneKind.h"

TEST(SceneKind, NamesGiveTheirKinds) {
    const struct {
        const char* name;
        // Matters for the main menu: the same MainMenu.xml gives MainMenu from InGame but
        // MainMenuFromConfirm from ConfirmMenu.
        SceneKind current;
        SceneKind expected;
    } cases[] = {
        {"SaveFile/Level2.xml", SceneKind::InGame, SceneKind::InGame},
        {"SaveFile/PauseMenu.xml", SceneKind::InGame, SceneKind::PauseMenu},
        {"SaveFile/ConfirmMenu.xml", SceneKind::InGame, SceneKind::ConfirmMenu},
        {"SaveFile/CM.xml", SceneKind::InGame, SceneKind::ConfirmMenu},
        {"SaveFile/HowToPlay.xml", SceneKind::InGame, SceneKind::HowToPlay},
        {"SaveFile/Settings.xml", SceneKind::InGame, SceneKind::Settings},
        {"SaveFile/CreditsMenu.xml", SceneKind::InGame, SceneKind::Credits},
        {"SaveFile\\MainMenu.xml", SceneKind::InGame, SceneKind::MainMenu},
        {"SaveFile/MainMenu.xml", SceneKind::ConfirmMenu, SceneKind::MainMenuFromConfirm},
        {"RETURN", SceneKind::ConfirmMenu, SceneKind::Return},
        {"RESTART", SceneKind::ConfirmMenu, SceneKind::Restart},
        {"END", SceneKind::MainMenu, SceneKind::End},
        // Only the base name counts: a level whose name merely holds a menu word is a level.
        {"SaveFile/ACME.xml", SceneKind::InGame, SceneKind::InGame},
        {"SaveFile/CMLevel.xml", SceneKind::InGame, SceneKind::InGame},
        {"SaveFile/MainMenuRemake.xml", SceneKind::InGame, SceneKind::InGame},
        {"SaveFile/ConfirmMenu/Level3.xml", SceneKind::InGame, SceneKind::InGame},
        {"BACKEND", SceneKind::InGame, SceneKind::InGame},
        {"", SceneKind::None, SceneKind::InGame},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindFromName(c.name, c.current), c.expected) << c.name;
    }
}

// Settings and Restart stand for the kinds without a text of their own, which share the UNKNOWN
// fallback.
TEST(SceneKind, DisplayNames) {
    EXPECT_EQ(SceneKindName(SceneKind::ConfirmMenu), "CONFIRM MENU scene");
    EXPECT_EQ(SceneKindName(SceneKind::InGame), "IN-GAME scene");
    EXPECT_EQ(SceneKindName(SceneKind::MainMenu), "MAIN MENU scene");
    EXPECT_EQ(SceneKindName(SceneKind::Settings), "UNKNOWN scene");
    EXPECT_EQ(SceneKindName(SceneKind::Restart), "UNKNOWN scene");
}

// The share already loaded, cut to a whole number: 6 queued with 4 waiting is 2 of 6, so 33. More
// waiting than were queued (3, 9) stays at 0 instead of going negative, and a start of 0 counts as
// finished, which also rules out a division by zero.
TEST(LoadingPercentage, StaysWithinZeroToHundred) {
    const struct {
        int queuedAtStart;
        int waiting;
        int percent;
    } cases[] = {{6, 4, 33}, {6, 0, 100}, {6, 6, 0}, {3, 9, 0}, {0, 0, 100}, {0, 2, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(LoadingScene::Percentage(c.queuedAtStart, c.waiting), c.percent) << c.queuedAtStart << " " << c.waiting;
    }
}
