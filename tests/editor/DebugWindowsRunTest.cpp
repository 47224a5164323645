// A play-test of Level1 started with F5 in the real editor, headless: the scene's debug-window groups, the
// performance window's four debug-draw switches, the debug camera and the object inspector.
#include "EditorScript.h"
#include "support/GameRun.h"
#include "support/GuiWindowEdges.h"
#include "support/PngImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

// The performance window's check boxes and the camera window's tab and button, on a 1600 x 900 screen.
constexpr int kShapesX = 1297, kLinesX = 1412, kFirstRowY = 96;
constexpr int kQuadTreeX = 1297, kAiX = 1440, kSecondRowY = 119;
constexpr int kCameraTabX = 1393, kCameraTabY = 300;
constexpr int kCameraButtonX = 1352, kCameraButtonY = 323;
// The player where the level's camera shows it.
constexpr int kPlayerX = 495, kPlayerY = 600;
// Held down for this many updates, the free camera goes down 0.01 a step: at the level's zoom of 2.5 the
// scene rises by 0.16 x 450 x 2.5 pixels.
constexpr int kDownUpdates = 16;
constexpr int kExpectedRise = 180;

// The middle of the screen, which the groups leave free (the console starts at 70 % of the height).
struct Area {
    int x0 = 330, x1 = 1270, y0 = 30, y1 = 620;
};

int Count(const PngImage& image, const std::function<bool(const std::array<int, 4>&)>& kind) {
    const Area area;
    int count = 0;
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            count += kind(image.Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool Red(const std::array<int, 4>& p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; }
bool Green(const std::array<int, 4>& p) { return p[1] > 200 && p[0] < 80 && p[2] < 80; }
bool White(const std::array<int, 4>& p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; }

// Mean difference of the middle area of `later` and of `earlier` seen `rise` pixels lower.
double Difference(const PngImage& earlier, const PngImage& later, int rise) {
    const Area area;
    double sum = 0.0;
    int count = 0;
    for (int y = area.y0; y + rise < area.y1; y += 2) {
        for (int x = area.x0; x < area.x1; x += 2) {
            const auto a = later.Pixel(x, y);
            const auto b = earlier.Pixel(x, y + rise);
            sum += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
            ++count;
        }
    }
    return sum / (3.0 * count);
}

int BestRise(const PngImage& earlier, const PngImage& later) {
    int best = 0;
    for (int rise = 1; rise < 300; ++rise) {
        if (Difference(earlier, later, rise) < Difference(earlier, later, best)) {
            best = rise;
        }
    }
    return best;
}

// Text drawn in the object inspector's column below its tabs.
int BrightInInspector(const PngImage& image) {
    int count = 0;
    for (int y = 50; y < 880; ++y) {
        for (int x = 5; x < 310; ++x) {
            const auto p = image.Pixel(x, y);
            count += p[0] > 150 && p[1] > 150 && p[2] > 150 ? 1 : 0;
        }
    }
    return count;
}

// The script of the play-test: every step leaves a screenshot in the game folder.
std::string PlayTestScript() {
    EditorScript script;
    script.Tap("F5").Wait(50).Shot("groups.png");
    script.Click(kCameraTabX, kCameraTabY).Shot("scene.png");
    script.Click(kCameraButtonX, kCameraButtonY).Hold("DOWN", kDownUpdates).Shot("lowered.png");
    const struct {
        int x, y;
        const char* name;
    } switches[] = {{kShapesX, kFirstRowY, "shapes"}, {kLinesX, kFirstRowY, "lines"}};
    for (const auto& box : switches) {
        script.Click(box.x, box.y).Shot(std::string(box.name) + "_on.png");
        script.Click(box.x, box.y).Shot(std::string(box.name) + "_off.png");
    }
    // The quadtree's nodes span the level: seen from further out, the wheel turned back three notches.
    script.Move(800, 300).Wheel(-3).Click(kQuadTreeX, kSecondRowY).Shot("quadtree_on.png");
    script.Click(kQuadTreeX, kSecondRowY).Shot("quadtree_off.png").Move(800, 300).Wheel(3);
    // Dragged with the middle button to the patrolling shade, 0.4 to the right.
    script.Drag(1200, 300, 400, 300, "MMOUSE");
    script.Click(kAiX, kSecondRowY).Shot("ai_on.png");
    script.Click(kAiX, kSecondRowY).Shot("ai_off.png");
    script.Click(kCameraButtonX, kCameraButtonY).Shot("restored.png");
    script.Click(kPlayerX, kPlayerY).Shot("inspected.png");
    script.Tap("ESC").Wait(20);
    return script.Quit();
}

// Groups at fractions of the client area below the 18-pixel menu bar: the left column to 20 % of the width,
// the console from 70 % of the height, the right column from 80 % of the width split at 30 % of the height.
void ExpectGroupsAtTheirFractions(const PngImage& groups) {
    const int belowBar = 900 - 18;
    const int consoleTop = 18 + static_cast<int>(0.7 * belowBar);
    const int rightSplit = 18 + static_cast<int>(0.3 * belowBar);
    EXPECT_GT(VerticalBorderShare(groups, 319, 40, 880), 0.9);
    EXPECT_GT(VerticalBorderShare(groups, 1280, 40, 880), 0.9);
    EXPECT_GT(HorizontalBorderShare(groups, consoleTop, 340, 1260), 0.9);
    EXPECT_GT(HorizontalBorderShare(groups, rightSplit, 1290, 1590), 0.9);
    // Nothing is drawn over the middle of the scene.
    EXPECT_LT(VerticalBorderShare(groups, 800, 40, 600), 0.1);
    EXPECT_LT(HorizontalBorderShare(groups, 300, 340, 1260), 0.1);
}

TEST(DebugWindowsRun, APlayTestShowsTheDebugWindowsAndTheirSwitchesCameraAndInspectorWork) {
    GameRun run;
    std::string config = run.ReadFile("SaveFile/Config.xml");
    const std::string level0 = "SaveFile/Level0.xml";
    config.replace(config.find(level0), level0.size(), "SaveFile/Level1.xml");
    run.WriteFile("SaveFile/Config.xml", config);
    const GameRun::Result result = run.Start({"--editor"}, PlayTestScript());
    ASSERT_FALSE(result.timedOut);
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    const auto shot = [&run](const std::string& name) { return PngImage((run.GameDir() / name).string()); };
    const PngImage groups = shot("groups.png");
    ASSERT_EQ(groups.Width(), 1600);
    ExpectGroupsAtTheirFractions(groups);

    // Each debug switch adds its lines. Collision boxes: statics white, moving bodies green.
    EXPECT_GT(Count(shot("shapes_on.png"), White), 2000);
    EXPECT_GT(Count(shot("shapes_on.png"), Green), 500);
    EXPECT_LT(Count(shot("shapes_off.png"), White), 50);
    // The player's velocity, pulled down by its gravity every step, in red.
    EXPECT_GT(Count(shot("lines_on.png"), Red), 20);
    EXPECT_EQ(Count(shot("lines_off.png"), Red), 0);
    // Quadtree nodes in green.
    EXPECT_GT(Count(shot("quadtree_on.png"), Green), 2000);
    EXPECT_LT(Count(shot("quadtree_off.png"), Green), 20);
    // The shade's state name in green over it.
    EXPECT_GT(Count(shot("ai_on.png"), Green), 50);
    EXPECT_LT(Count(shot("ai_off.png"), Green), 5);

    // The debug camera moved with the arrow key; deactivated, the view is the scene camera's, where it was.
    const PngImage scene = shot("scene.png");
    const PngImage lowered = shot("lowered.png");
    const int rise = BestRise(scene, lowered);
    EXPECT_NEAR(rise, kExpectedRise, 6);
    EXPECT_GT(Difference(scene, lowered, 0), 3.0 * Difference(scene, lowered, rise));
    const PngImage restored = shot("restored.png");
    EXPECT_EQ(BestRise(scene, restored), 0);
    EXPECT_LT(Difference(scene, restored, 0), 2.0);

    // A click on the player fills the inspector with its components.
    EXPECT_LT(BrightInInspector(restored), 50);
    EXPECT_GT(BrightInInspector(shot("inspected.png")), 1000);
}

} // namespace
