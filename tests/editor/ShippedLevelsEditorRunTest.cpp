// The shipped levels opened in the real editor as a designer opens them: every object of the file takes
// its cells (no "Grid is blocked" line, no ERROR line, no warning box), a play-test (F5, then Escape) brings
// the editor back with the level as it was, and Ctrl+S then writes the shipped file again byte for byte,
// as the play-test's own save did, which the game loads with every object.
#include "editor/EditorRun.h"
#include "editor/LevelLoadCheck.h"
#include "support/GameShots.h"
#include "support/PngImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr const char* kPlayTestFile = "SaveFile/Temp.xml";
// The shipped levels' textures are loaded by then (keys are not polled while one loads).
constexpr int kLoaded = 70;

// Mean difference (0..255) of the two pictures below the menu bar.
double MeanDifference(const PngImage& a, const PngImage& b) {
    double sum = 0.0;
    int count = 0;
    for (int y = 20; y < a.Height(); y += 2) {
        for (int x = 0; x < a.Width(); x += 2) {
            const auto p = a.Pixel(x, y);
            const auto q = b.Pixel(x, y);
            sum += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
            ++count;
        }
    }
    return sum / (3.0 * count);
}

TEST(ShippedLevelsEditorRun, EachLevelOpensCleanlyPlayTestsAndSavesAsItWasLoaded) {
    struct Case {
        const char* level;
    };
    for (const Case& c : {Case{"SaveFile/Level0.xml"}, Case{"SaveFile/Level1.xml"}}) {
        SCOPED_TRACE(c.level);
        EditorRun editor(c.level);
        editor.OpenOnly({});
        const std::string shippedText = editor.Game().ReadFile(c.level);
        const std::vector<int> shipped = editor.GridboxNumbers(c.level);
        ASSERT_GT(shipped.size(), 500u);
        const auto at = [](int frame, const std::string& command) { return std::to_string(kLoaded + frame) + " " + command; };
        const std::vector<std::string> steps =
            EditorRun::Steps(std::vector<std::string>{at(0, "shot opened.png"), at(4, "tap F5"), at(64, "shot playing.png"),
                                                      at(68, "tap ESC"), at(84, "shot back.png")},
                             EditorRun::CtrlTap(kLoaded + 88, "S"));
        const GameRun::Result result = editor.Run(steps);
        ASSERT_EQ(result.exitStatus, 0) << result.errors;

        const std::vector<std::string> messages = editor.Game().LogMessages();
        EXPECT_EQ(game_shots::CountContaining(messages, "Grid is blocked"), 0);
        EXPECT_EQ(editor.Complaints(), std::vector<std::string>{});
        // The play-test ran the level in the game: its bodies went into the physics world.
        EXPECT_EQ(game_shots::CountContaining(messages, "Number of objects added to the quadtree"), 1);

        // Every object of the file was kept with every field: the level saved after the play-test is the
        // shipped file, and the one the play-test was started with.
        EXPECT_EQ(editor.GridboxNumbers(c.level), shipped);
        const std::string saved = editor.Game().ReadFile(c.level);
        EXPECT_TRUE(saved == shippedText) << "the saved level differs from the shipped file";
        EXPECT_TRUE(saved == editor.Game().ReadFile(kPlayTestFile)) << "the two saves differ";
        const LevelLoadReport report = LoadLikeTheGame(saved);
        EXPECT_EQ(report.entities, shipped.size());
        EXPECT_EQ(report.errors, std::vector<std::string>{});

        // The play-test showed the game's view; back in the editor the view is the editor's again (the
        // same grid and camera; animated sprites show another frame).
        const auto shot = [&editor](const char* name) { return PngImage((editor.Game().GameDir() / name).string()); };
        const PngImage opened = shot("opened.png");
        ASSERT_EQ(opened.Width(), 1600);
        const double played = MeanDifference(opened, shot("playing.png"));
        EXPECT_GT(played, 10.0);
        EXPECT_LT(MeanDifference(opened, shot("back.png")), played / 4.0);
    }
}

} // namespace
