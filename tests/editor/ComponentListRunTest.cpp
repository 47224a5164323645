// Adding, refusing and pasting components through the Components window, checked on the saved level and on
// screen.
#include "ToolsLevel.h"

#include <gtest/gtest.h>

#include "support/PngImage.h"

namespace {

using namespace ToolsLevel;

// The "Add a Component" box and the rows of its list when it is open (all 37 entries, 17 pixels apart), the
// first component section of the panel with its close button, and the first item of a context menu opened at
// the cursor, as the editor lays them out at 1600 x 900.
constexpr Pixel kAddBox{110, 329};
constexpr int kListTop = 271;
constexpr int kListRow = 17;
constexpr int kButtonEntry = 3;
constexpr int kHudEntry = 15;
constexpr Pixel kFirstSection{60, 377};
constexpr Pixel kFirstClose{297, 377};
constexpr Pixel kCopyItem{110, 413};
constexpr Pixel kWindowSpot{150, 600};
constexpr Pixel kPasteItem{200, 614};

Pixel Entry(int index) { return {100, kListTop + kListRow * index}; }

std::string RightClick(int frame, Pixel at) { return Move(frame, at) + At(frame + 1, "down RMOUSE") + At(frame + 3, "up RMOUSE"); }

// Pixels of the floating notices' cyan in the band they slide along, right of the settings window.
int NoticePixels(const PngImage& shot) {
    int count = 0;
    for (int y = 30; y < 80; ++y) {
        for (int x = 320; x < 1160; ++x) {
            const auto pixel = shot.Pixel(x, y);
            count += pixel[0] < 80 && pixel[1] > 180 && pixel[2] > 180;
        }
    }
    return count;
}

// "HUD" from the list adds type 16 (listed before "Hidable", type 15); a Button on an object without a mesh
// is refused with a notice; the mesh that the animator and the HUD require cannot be closed; a mesh copied
// from its section's context menu is pasted onto two selected objects.
TEST(ComponentListRun, AddsRefusesAndPastesComponents) {
    const std::string lamp = Mesh("Sprites/props/lamp.png", 3, 5);
    const std::string crate = Mesh("Sprites/props/crate.png", 4, 4);
    ToolsEditorRun run(Level(Gridbox(68, 40, lamp + "<Animator/>") + Gridbox(78, 40, "<Sound/>") +
                             Gridbox(58, 40, crate) + Gridbox(50, 40, crate)));
    const std::string script =
        Click(90, PixelOf(78, 40)) + At(94, "shot quiet.png") + Click(96, kAddBox) + Click(100, Entry(kButtonEntry)) +
        At(140, "shot notice.png") + Click(144, PixelOf(68, 40)) + Click(150, kAddBox) + Click(154, Entry(kHudEntry)) +
        Click(160, kFirstClose) + RightClick(166, kFirstSection) + Click(172, kCopyItem) +
        Move(178, PixelOf(50, 40)) + At(179, "down LMOUSE") + Move(181, PixelOf(58, 40)) + At(183, "up LMOUSE") +
        RightClick(188, kWindowSpot) + At(194, "shot paste.png") + Click(196, kPasteItem);
    const GameRun::Result result = run.Run(script, 202);
    run.ExpectSavedAndPlayed(result);

    // Refused for want of a mesh: nothing added, and a notice slides in.
    const tinyxml2::XMLElement* soundOnly = run.Object(78, 40);
    ASSERT_NE(soundOnly, nullptr);
    EXPECT_EQ(soundOnly->FirstChildElement("Button"), nullptr);
    const PngImage quiet((run.Game().GameDir() / "quiet.png").string());
    const PngImage notice((run.Game().GameDir() / "notice.png").string());
    EXPECT_EQ(NoticePixels(quiet), 0);
    EXPECT_GT(NoticePixels(notice), 200);

    EXPECT_NE(run.Component(68, 40, "HUD"), nullptr);
    EXPECT_EQ(run.Component(68, 40, "Hidable"), nullptr);
    EXPECT_NE(run.Component(68, 40, "Mesh"), nullptr);
    EXPECT_NE(run.Component(68, 40, "Animator"), nullptr);

    for (int column : {58, 50}) {
        const tinyxml2::XMLElement* pasted = run.Component(column, 40, "Mesh");
        EXPECT_EQ(SavedText(pasted, "strings", "Texture"), "Sprites/props/lamp.png") << column;
        EXPECT_FLOAT_EQ(SavedCoordinate(pasted, "Size", "x"), 3.0f) << column;
        EXPECT_FLOAT_EQ(SavedCoordinate(pasted, "Size", "y"), 5.0f) << column;
    }
}

} // namespace
