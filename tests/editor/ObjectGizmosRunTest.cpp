// The rotation and scaling gizmos of selected placed objects, driven with the mouse in the real editor and
// checked on the level it saves.
#include "ToolsLevel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ToolsLevel;

constexpr float kPi = 3.14159265f;
constexpr const char* kCrate = "Sprites/props/crate.png";

// With the rotation mode on (Left Shift + R), the right mouse turns the mesh towards the cursor: exactly left
// of the cell centre is a quarter turn, and with the cursor then on the centre the rotation stays as it was.
// With the mode off, holds of the right mouse add up and reset the rotation after 100 frames.
TEST(RotationGizmoRun, TurnsTowardsTheCursorAndResetsAfterALongHold) {
    ToolsEditorRun run(Level(Gridbox(68, 40, Mesh(kCrate, 4, 4)) + Gridbox(58, 40, Mesh(kCrate, 4, 4, 1.0f)) +
                             Gridbox(50, 40, Mesh(kCrate, 4, 4, 1.0f))));
    const Pixel centre = PixelOf(68, 40);
    const Pixel left = PixelOf(-0.125, 0.0);
    const std::string script =
        Click(90, centre) + At(96, "down LSHIFT") + At(97, "tap R") + At(101, "up LSHIFT") + Move(104, left) +
        At(105, "down RMOUSE") + Move(110, centre) + At(114, "shot turned.png") + At(116, "up RMOUSE") +
        // Both other crates selected by a box: 60 frames, then 40 more of right mouse.
        Move(120, PixelOf(50, 40)) + At(121, "down LMOUSE") + Move(123, PixelOf(58, 40)) + At(125, "up LMOUSE") +
        At(130, "down RMOUSE") + At(190, "up RMOUSE") + At(195, "down RMOUSE") + At(235, "up RMOUSE") +
        // The one in column 58 alone: one frame more.
        Click(240, PixelOf(58, 40)) + At(248, "down RMOUSE") + At(249, "up RMOUSE");
    const GameRun::Result result = run.Run(script, 255);
    run.ExpectSavedAndPlayed(result);

    EXPECT_NEAR(SavedFloat(run.Component(68, 40, "Mesh"), "floats", "Rotation"), kPi / 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(SavedFloat(run.Component(58, 40, "Mesh"), "floats", "Rotation"), 0.0f);
    EXPECT_FLOAT_EQ(SavedFloat(run.Component(50, 40, "Mesh"), "floats", "Rotation"), 1.0f);
    for (int column : {68, 58, 50}) {
        EXPECT_FLOAT_EQ(SavedCoordinate(run.Component(column, 40, "Mesh"), "Size", "x"), 4.0f) << column;
    }
    EXPECT_EQ(run.LogCount("Rotation is ACTIVE! Hold on R-MOUSE to rotate."), 1);
    EXPECT_EQ(run.LogCount("Mesh's rotation reset back to 0!"), 1);
}

// Dragging a corner with the right mouse scales the mesh uniformly: the top-left corner taken to twice the
// diagonal's length from the bottom-right one doubles it. A mesh of size 0 has all corners on its centre:
// dragging one changes nothing (and writes no NaN).
TEST(ScalingGizmoRun, DoublesTheMeshAtTwiceTheDiagonalAndLeavesAZeroMeshAlone) {
    // 3.427 x 3.2 tiles reach 20 pixels across and 18 up from the centre: the corners lie on pixels.
    ToolsEditorRun run(Level(Gridbox(68, 40, Mesh(kCrate, 3.427f, 3.2f)) + Gridbox(68, 52, Mesh(kCrate, 0, 0))));
    const Pixel corner{800 - 20, 450 - 18};
    // The bottom-right corner plus twice the diagonal to the top-left one.
    const Pixel twice{800 - 60, 450 - 54};
    const Pixel zero = PixelOf(68, 52);
    const std::string script = Click(90, PixelOf(68, 40)) + Move(96, corner) + At(97, "down RMOUSE") +
                               Move(98, twice) + At(98, "up RMOUSE") + At(100, "shot scaled.png") + Click(104, zero) +
                               At(110, "down RMOUSE") + Move(112, Pixel{zero.x + 60, zero.y - 40}) +
                               At(114, "up RMOUSE");
    const GameRun::Result result = run.Run(script, 120);
    run.ExpectSavedAndPlayed(result);

    const tinyxml2::XMLElement* scaled = run.Component(68, 40, "Mesh");
    EXPECT_NEAR(SavedCoordinate(scaled, "Size", "x"), 2 * 3.427f, 1e-3f);
    EXPECT_NEAR(SavedCoordinate(scaled, "Size", "y"), 2 * 3.2f, 1e-3f);
    EXPECT_FLOAT_EQ(SavedFloat(scaled, "floats", "Rotation"), 0.0f);
    const tinyxml2::XMLElement* flat = run.Component(68, 52, "Mesh");
    EXPECT_EQ(SavedCoordinate(flat, "Size", "x"), 0.0f);
    EXPECT_EQ(SavedCoordinate(flat, "Size", "y"), 0.0f);
    EXPECT_EQ(run.LogCount("Scaling from top left corner"), 1);
    EXPECT_EQ(run.LogCount("Scaling from bottom left corner"), 1) << "the drag on the zero mesh did not start";
    EXPECT_EQ(run.LogCount("Stopped scaling"), 2);
}

} // namespace
