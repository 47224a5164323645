// The level editor run as a designer would: its settings file, the view's zoom, saving and loading levels,
// play-testing and coming back, the console and the window groups.
#include "editor/EditorRun.h"
#include "editor/LevelLoadCheck.h"
#include "support/PngImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::vector<std::string>& kEntityWindows = EditorRun::kEntityWindows;

double Grey(const PngImage& image, int x, int y) {
    const auto pixel = image.Pixel(x, y);
    return (pixel[0] + pixel[1] + pixel[2]) / 3.0;
}

// The repeat of the grid's cells along a row, in pixels: the first shift at which the row matches itself.
int GridPeriod(const PngImage& image, int y) {
    std::vector<double> difference(80, 0.0);
    double mean = 0.0;
    for (int shift = 4; shift < 80; ++shift) {
        for (int x = 400; x < 1000; ++x) {
            difference[shift] += std::fabs(Grey(image, x, y) - Grey(image, x + shift, y));
        }
        mean += difference[shift] / 76.0;
    }
    for (int shift = 4; shift < 79; ++shift) {
        if (difference[shift] < 0.35 * mean && difference[shift] <= difference[shift + 1]) {
            return shift;
        }
    }
    return 0;
}

// Pixels of the GUI's blue (tabs, selected items) in a rectangle.
int BluePixels(const PngImage& image, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const auto p = image.Pixel(x, y);
            count += p[2] > 120 && p[2] > p[0] + 60 ? 1 : 0;
        }
    }
    return count;
}

// Rows of a rectangle that hold white text pixels, counted as runs (one per text line).
int TextLines(const PngImage& image, int x0, int y0, int x1, int y1) {
    int lines = 0;
    bool inLine = false;
    for (int y = y0; y < y1; ++y) {
        bool text = false;
        for (int x = x0; x < x1 && !text; ++x) {
            const auto p = image.Pixel(x, y);
            text = p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
        lines += text && !inLine ? 1 : 0;
        inLine = text;
    }
    return lines;
}

TEST(EditorShellRun, ExitWritesTheSettingsFileWithOneOpenFlagPerWindow) {
    struct Case {
        std::vector<std::string> open;
    };
    for (const Case& c : {Case{kEntityWindows}, Case{{"Console", "Game_Settings"}}}) {
        EditorRun editor;
        editor.OpenOnly(c.open);
        const GameRun::Result result = editor.Run({"0 shot ready.png"});
        ASSERT_EQ(result.exitStatus, 0) << result.errors;
        EXPECT_TRUE(editor.Complaints().empty()) << editor.Complaints().front();
        tinyxml2::XMLDocument settings;
        ASSERT_TRUE(editor.Parse("SaveFile/EditorConfig.xml", settings));
        const tinyxml2::XMLElement* bools = settings.FirstChildElement("Root")->FirstChildElement("Config")->FirstChildElement("bools");
        ASSERT_NE(bools, nullptr);
        std::vector<std::string> names;
        for (const tinyxml2::XMLElement* flag = bools->FirstChildElement(); flag != nullptr; flag = flag->NextSiblingElement()) {
            names.push_back(flag->Name());
            const bool open = std::find(c.open.begin(), c.open.end(), flag->Name()) != c.open.end();
            EXPECT_STREQ(flag->GetText(), open ? "true" : "false") << flag->Name();
        }
        EXPECT_EQ(names, kEntityWindows);
    }
}

TEST(EditorShellRun, TwoWheelStepsZoomTheViewThreefold) {
    EditorRun editor;
    editor.OpenOnly({});
    const GameRun::Result result = editor.Run({"0 move 700 300", "2 shot before.png", "4 wheel 2", "10 shot after.png"});
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    const PngImage before((editor.Game().GameDir() / "before.png").string());
    const PngImage after((editor.Game().GameDir() / "after.png").string());
    ASSERT_GT(before.Width(), 0);
    // One tile is 0.01459 world units: 11.7 pixels wide at zoom 1 in a 1600-pixel view of width 2.
    const int near = GridPeriod(before, 200);
    const int far = GridPeriod(after, 200);
    EXPECT_NEAR(near, 11.7, 1.0);
    EXPECT_NEAR(far, 35.0, 2.0);
}

TEST(EditorShellRun, CtrlSWritesTheLevelAndTheGameLoadsItCleanly) {
    EditorRun editor;
    editor.WritePrefab("Block", 1, 1);
    editor.WriteLevel(EditorRun::Level(137, 80, EditorRun::Gridbox(5480, "Block", 1, 1) + EditorRun::Gridbox(5490, "Block", 1, 1)));
    const GameRun::Result result =
        editor.Run(EditorRun::Steps(std::vector<std::string>{"0 shot ready.png"}, EditorRun::CtrlTap(2, "S")));
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_TRUE(editor.Complaints().empty()) << editor.Complaints().front();
    EXPECT_EQ(editor.GridboxNumbers(EditorRun::kLevel), (std::vector<int>{5480, 5490}));
    const std::string saved = editor.Game().ReadFile(EditorRun::kLevel);
    EXPECT_EQ(saved.find("<?xml"), std::string::npos);
    // The settings the game reads: the layer matrix and the level settings under "Windows".
    EXPECT_NE(saved.find("<checkbox35>true</checkbox35>"), std::string::npos);
    EXPECT_NE(saved.find("<Grid_WH x=\"137\" y=\"80\"/>"), std::string::npos);
    const LevelLoadReport report = LoadLikeTheGame(saved);
    EXPECT_EQ(report.entities, 2u);
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
}

TEST(EditorShellRun, AFileThatIsNotALevelIsRefusedAndTheLevelKept) {
    for (const std::string& offered : {std::string("SaveFile/TestPrefabs/Block.xml"), std::string("SaveFile/Config.xml")}) {
        EditorRun editor;
        editor.WritePrefab("Block", 1, 1);
        editor.WriteLevel(EditorRun::Level(137, 80, EditorRun::Gridbox(5480, "Block", 1, 1)));
        const std::string prefabBefore = editor.Game().ReadFile("SaveFile/TestPrefabs/Block.xml");
        const std::string configBefore = editor.Game().ReadFile("SaveFile/Config.xml");
        // "..." in the Game_Settings window, answered with the file, then Ctrl+S.
        const GameRun::Result result =
            editor.Run(EditorRun::Steps(std::vector<std::string>{"0 dialog " + offered}, EditorRun::Click(1, 24, 120),
                                        EditorRun::CtrlTap(20, "S")));
        ASSERT_EQ(result.exitStatus, 0) << result.errors;
        const std::vector<std::string> complaints = editor.Complaints();
        ASSERT_EQ(complaints.size(), 1u) << offered;
        EXPECT_NE(complaints.front().find("WARNING BOX: The xml selected is not a valid level file!"), std::string::npos);
        EXPECT_EQ(editor.GridboxNumbers(EditorRun::kLevel), std::vector<int>{5480}) << offered;
        EXPECT_EQ(editor.Game().ReadFile("SaveFile/TestPrefabs/Block.xml"), prefabBefore);
        if (offered != "SaveFile/Config.xml") {
            EXPECT_EQ(editor.Game().ReadFile("SaveFile/Config.xml").find("Gridbox"), std::string::npos);
        } else {
            EXPECT_EQ(editor.Game().ReadFile("SaveFile/Config.xml").find("Gridbox"), std::string::npos) << configBefore.size();
        }
    }
}

TEST(EditorShellRun, OneOpenWindowShowsItsNameAndSeveralShowTabs) {
    EditorRun editor;
    editor.OpenOnly({"Components", "Resources", "Console", "Game_Settings"});
    const GameRun::Result result = editor.Run({"0 move 700 300", "2 shot groups.png"});
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    const PngImage shot((editor.Game().GameDir() / "groups.png").string());
    ASSERT_GT(shot.Width(), 0);
    // "Components" alone in its group (0, 0.25) shows a title line, no tab; "Resources" and "Console" share
    // the group (0.2, 0.7) as two tabs.
    const int componentsTop = 19 + static_cast<int>(0.25 * 881);
    const int consoleTop = 19 + static_cast<int>(0.7 * 881);
    EXPECT_LT(BluePixels(shot, 4, componentsTop + 2, 316, componentsTop + 26), 50);
    EXPECT_GT(BluePixels(shot, 324, consoleTop + 2, 1276, consoleTop + 26), 400);
    // Closed windows leave their groups out: nothing is drawn at the right-hand groups.
    EXPECT_LT(TextLines(shot, 1290, 30, 1590, 880), 1);
}

TEST(EditorShellRun, TheConsoleShowsTheLogAndItsFilterNarrowsIt) {
    EditorRun editor;
    editor.OpenOnly({"Console"});
    const int consoleTop = 19 + static_cast<int>(0.7 * 881);
    // The filter field is the last line of the group.
    const GameRun::Result result =
        editor.Run(EditorRun::Steps(std::vector<std::string>{"0 shot all.png"}, EditorRun::Click(2, 600, 885),
                                    std::vector<std::string>{"8 text Level loaded", "14 shot filtered.png"}));
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    const PngImage all((editor.Game().GameDir() / "all.png").string());
    const PngImage filtered((editor.Game().GameDir() / "filtered.png").string());
    ASSERT_GT(all.Width(), 0);
    const int before = TextLines(all, 330, consoleTop + 40, 1270, 860);
    const int after = TextLines(filtered, 330, consoleTop + 40, 1270, 860);
    EXPECT_GT(before, 5);
    EXPECT_GE(after, 1);
    EXPECT_LT(after, before);
}

} // namespace
