// Placing prefabs, selecting, carrying and deleting placed objects, resizing the grid and undoing, each run
// through the real editor on a small fixture and checked on the saved level, which the game then loads.
#include "editor/EditorRun.h"
#include "editor/LevelLoadCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Steps = std::vector<std::string>;

void Add(Steps& steps, const Steps& more) { steps.insert(steps.end(), more.begin(), more.end()); }

std::string At(int frame, const std::string& command) { return std::to_string(frame) + " " + command; }

std::string MoveTo(int frame, int x, int y) { return At(frame, "move " + std::to_string(x) + " " + std::to_string(y)); }

Steps ClickAt(int frame, int x, int y) { return {MoveTo(frame, x, y), At(frame + 1, "down LMOUSE"), At(frame + 3, "up LMOUSE")}; }

Steps ClickCell(int frame, int cell, int columns = 137, int rows = 80) {
    return ClickAt(frame, EditorRun::CellX(cell, rows, columns), EditorRun::CellY(cell, rows));
}

// A left-button drag from one cell to another (a selection box).
Steps DragCells(int frame, int from, int to, int columns = 137, int rows = 80) {
    return {MoveTo(frame, EditorRun::CellX(from, rows, columns), EditorRun::CellY(from, rows)), At(frame + 1, "down LMOUSE"),
            MoveTo(frame + 3, EditorRun::CellX(to, rows, columns), EditorRun::CellY(to, rows)), At(frame + 6, "up LMOUSE")};
}

Steps CtrlTap(int frame, const std::string& key) {
    return {At(frame, "down LCTRL"), At(frame + 1, "tap " + key), At(frame + 5, "up LCTRL")};
}

Steps Save(int frame) { return CtrlTap(frame, "S"); }

// The saved fixture loads in the game with every object and no ERROR line.
void ExpectPlays(EditorRun& editor, const std::string& file = EditorRun::kLevel) {
    const LevelLoadReport report = LoadLikeTheGame(editor.Game().ReadFile(file));
    EXPECT_EQ(report.entities, editor.GridboxNumbers(file).size());
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
}

// A fixture editor with the prefabs "Block" (one cell) and "Square" (2 x 2 cells): digit 1 and 2.
class EditorObjectsRun : public ::testing::Test {
protected:
    void SetUp() override {
        editor_.WritePrefab("Block", 1, 1);
        editor_.WritePrefab("Square", 2, 2);
    }
    void Level(const std::string& gridboxes, int columns = 137, int rows = 80) {
        editor_.WriteLevel(EditorRun::Level(columns, rows, gridboxes));
    }
    std::vector<int> Run(const Steps& steps) {
        const GameRun::Result result = editor_.Run(steps);
        EXPECT_EQ(result.exitStatus, 0) << result.errors;
        return editor_.GridboxNumbers(EditorRun::kLevel);
    }
    std::string Saved() { return editor_.Game().ReadFile(EditorRun::kLevel); }

    EditorRun editor_;
};

TEST_F(EditorObjectsRun, DigitOnePlacesTheFirstPrefabByNameAndAnOccupiedCellTakesNothingMore) {
    Steps steps{At(0, "tap 1")};
    Add(steps, ClickCell(4, 5480));
    Add(steps, ClickCell(10, 5480));
    Add(steps, {At(16, "tap 0")});
    Add(steps, Save(20));
    EXPECT_EQ(Run(steps), std::vector<int>{5480});
    EXPECT_NE(Saved().find("<Gridbox Number=\"5480\" PrefabName=\"Block\">"), std::string::npos);
    EXPECT_TRUE(editor_.Complaints().empty()) << editor_.Complaints().front();
    ExpectPlays(editor_);
}

TEST_F(EditorObjectsRun, ATwoByTwoObjectIsWrittenOnceAndItsCellsRefuseANeighbour) {
    Steps steps{At(0, "tap 2")};
    Add(steps, ClickCell(4, 5480));
    // Right above it: the prefab's 3 x 3 marking around the cursor takes in the square's cells.
    Add(steps, ClickCell(10, 5481));
    Add(steps, {At(16, "tap 1")});
    // An even-sized body covers the tiles left of and below its cell's centre: 5400 is the square's.
    Add(steps, ClickCell(20, 5400));
    Add(steps, {At(26, "tap 0")});
    Add(steps, Save(30));
    EXPECT_EQ(Run(steps), std::vector<int>{5480});
    ExpectPlays(editor_);
}

TEST_F(EditorObjectsRun, ABoxSelectionThenDeleteRemovesTheObjectsInside) {
    Level(EditorRun::Gridbox(5480, "Block", 1, 1) + EditorRun::Gridbox(5483, "Block", 1, 1) +
          EditorRun::Gridbox(5560, "Block", 1, 1) + EditorRun::Gridbox(6040, "Block", 1, 1));
    // From above the left of 5483 to below the right of 5560: columns 68 and 69, rows 38 to 45.
    Steps steps = DragCells(0, 5485, 5558);
    Add(steps, {At(12, "tap DEL")});
    Add(steps, Save(16));
    EXPECT_EQ(Run(steps), std::vector<int>{6040});
    ExpectPlays(editor_);
}

TEST_F(EditorObjectsRun, MoveThenAClickCarriesTheObjectAndFreesItsOldCellAsOneUndoStep) {
    Level(EditorRun::Gridbox(5480, "Block", 1, 1));
    Steps steps = ClickCell(0, 5480);
    Add(steps, {At(6, "tap M")});
    Add(steps, ClickCell(10, 6040));
    Add(steps, {At(16, "tap 1")});
    // The old cells are free: the prefab goes where the object stood.
    Add(steps, ClickCell(20, 5480));
    Add(steps, {At(26, "tap 0")});
    Add(steps, Save(30));
    EXPECT_EQ(Run(steps), (std::vector<int>{5480, 6040}));
    ExpectPlays(editor_);

    // Undoing the placement and then the move puts the object back where it was.
    Steps undo = ClickCell(0, 5480);
    Add(undo, {At(6, "tap M")});
    Add(undo, ClickCell(10, 6040));
    Add(undo, CtrlTap(20, "Z"));
    Add(undo, Save(30));
    EditorRun again;
    again.WritePrefab("Block", 1, 1);
    again.WriteLevel(EditorRun::Level(137, 80, EditorRun::Gridbox(5480, "Block", 1, 1)));
    again.Run(undo);
    EXPECT_EQ(again.GridboxNumbers(EditorRun::kLevel), std::vector<int>{5480});
}

TEST_F(EditorObjectsRun, EscapeCancelsACarryAndRightClickCancelsPlacing) {
    Level(EditorRun::Gridbox(5480, "Block", 1, 1));
    Steps steps = ClickCell(0, 5480);
    Add(steps, {At(6, "tap M"), MoveTo(8, EditorRun::CellX(6040), EditorRun::CellY(6040)), At(10, "tap ESC")});
    Add(steps, ClickCell(14, 6040));
    Add(steps, {At(20, "tap 1"), At(24, "tap RMOUSE")});
    Add(steps, ClickCell(28, 6200));
    Add(steps, Save(34));
    EXPECT_EQ(Run(steps), std::vector<int>{5480});
    ExpectPlays(editor_);
}

TEST_F(EditorObjectsRun, CopyKeepsTheObjectsOffsetsAroundTheCursor) {
    Level(EditorRun::Gridbox(5480, "Block", 1, 1) + EditorRun::Gridbox(5482, "Block", 1, 1));
    Steps steps = DragCells(0, 5484, 5478);
    Add(steps, {At(12, "tap C")});
    Add(steps, ClickCell(16, 6041));
    Add(steps, Save(24));
    // The two were one row either side of their centre: so are the copies around the cursor.
    EXPECT_EQ(Run(steps), (std::vector<int>{5480, 5482, 6040, 6042}));
    ExpectPlays(editor_);
}

TEST_F(EditorObjectsRun, ADropOntoANeighbourOrPastTheGridEdgeIsRefusedWithNothingLost) {
    // A 41 x 21 grid: all of it lies in the view between the window groups.
    Level(EditorRun::Gridbox(20 * 21 + 10, "Square", 2, 2) + EditorRun::Gridbox(24 * 21 + 10, "Block", 1, 1), 41, 21);
    const int square = 20 * 21 + 10;
    const int neighbour = 24 * 21 + 10;
    Steps steps = ClickCell(0, square, 41, 21);
    Add(steps, {At(6, "tap M")});
    Add(steps, ClickCell(10, neighbour, 41, 21));
    // The right-hand half of the last column: the square's second column would lie outside the grid.
    Add(steps, ClickAt(16, EditorRun::CellX(40 * 21 + 10, 21, 41) + 4, EditorRun::CellY(40 * 21 + 10, 21)));
    Add(steps, {At(22, "tap ESC")});
    Add(steps, Save(26));
    EXPECT_EQ(Run(steps), (std::vector<int>{square, neighbour}));
    ExpectPlays(editor_);
}

TEST_F(EditorObjectsRun, UndoTakesPlacementsBackAndRedoBringsThemAgain) {
    Steps steps{At(0, "tap 1")};
    Add(steps, ClickCell(4, 5480));
    Add(steps, ClickCell(10, 5490));
    Add(steps, ClickCell(16, 5500));
    Add(steps, {At(22, "tap 0")});
    Add(steps, CtrlTap(26, "Z"));
    // The play-test file holds the level as it is after the undo.
    Add(steps, {At(34, "tap F5"), At(60, "tap ESC")});
    Add(steps, CtrlTap(80, "Y"));
    Add(steps, Save(88));
    EXPECT_EQ(Run(steps), (std::vector<int>{5480, 5490, 5500}));
    EXPECT_EQ(editor_.GridboxNumbers("SaveFile/Temp.xml"), (std::vector<int>{5480, 5490}));
    ExpectPlays(editor_);
    ExpectPlays(editor_, "SaveFile/Temp.xml");
}

TEST_F(EditorObjectsRun, TheHistoryKeepsTheTenLatestActions) {
    Steps steps{At(0, "tap 1")};
    // The level load and ten placements: eleven actions.
    for (int i = 0; i < 10; ++i) {
        Add(steps, ClickCell(4 + 6 * i, 5480 + 2 * i));
    }
    Add(steps, {At(66, "tap 0")});
    for (int i = 0; i < 15; ++i) {
        Add(steps, CtrlTap(70 + 6 * i, "Z"));
    }
    Add(steps, Save(170));
    // The oldest entry kept is the first placement's: the loaded (empty) level is gone from the history.
    EXPECT_EQ(Run(steps), std::vector<int>{5480});
}

// The level settings' grid size, typed into the "Prefabs" window and applied with "Update Grid Size".
class GridResizeRun : public ::testing::Test {
protected:
    static constexpr int kGridWidthX = 1340;
    static constexpr int kGridWidthY = 243;
    static constexpr int kUpdateX = 1345;
    static constexpr int kUpdateY = 380;

    void SetUp() override {
        editor_.WritePrefab("Block", 1, 1);
        editor_.OpenOnly({"Prefabs", "Game_Settings"});
    }
    std::vector<int> Resize(int columns) {
        Steps steps = ClickAt(0, kGridWidthX, kGridWidthY);
        Add(steps, {At(6, "text " + std::to_string(columns))});
        Add(steps, ClickAt(10, kUpdateX, kUpdateY));
        Add(steps, Save(16));
        const GameRun::Result result = editor_.Run(steps);
        EXPECT_EQ(result.exitStatus, 0) << result.errors;
        return editor_.GridboxNumbers(EditorRun::kLevel);
    }
    std::string Saved() { return editor_.Game().ReadFile(EditorRun::kLevel); }

    EditorRun editor_;
};

TEST_F(GridResizeRun, AnOddChangeIsRefused) {
    editor_.WriteLevel(EditorRun::Level(137, 80, EditorRun::Gridbox(5, "Block", 1, 1)));
    EXPECT_EQ(Resize(138), std::vector<int>{5});
    EXPECT_NE(Saved().find("<Grid_WH x=\"137\" y=\"80\"/>"), std::string::npos);
    const std::vector<std::string> complaints = editor_.Complaints();
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints.front().find("Difference in grid width/height must be an even number!"), std::string::npos);
}

TEST_F(GridResizeRun, AShrinkThatWouldCutAnObjectIsRefused) {
    editor_.WriteLevel(EditorRun::Level(137, 80, EditorRun::Gridbox(5, "Block", 1, 1)));
    EXPECT_EQ(Resize(135), std::vector<int>{5});
    EXPECT_NE(Saved().find("<Grid_WH x=\"137\" y=\"80\"/>"), std::string::npos);
    const std::vector<std::string> complaints = editor_.Complaints();
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints.front().find("The new grid size is too small to fit all the objects within the scene!"),
              std::string::npos);
}

TEST_F(GridResizeRun, GrowingByTwoColumnsMovesEveryObjectOneColumnRight) {
    editor_.WriteLevel(EditorRun::Level(137, 80, EditorRun::Gridbox(5, "Block", 1, 1) + EditorRun::Gridbox(5480, "Block", 1, 1)));
    EXPECT_EQ(Resize(139), (std::vector<int>{85, 5560}));
    EXPECT_NE(Saved().find("<Grid_WH x=\"139\" y=\"80\"/>"), std::string::npos);
    EXPECT_NE(Saved().find("<Gridbox Number=\"85\" PrefabName=\"Block\">"), std::string::npos);
    EXPECT_TRUE(editor_.Complaints().empty()) << editor_.Complaints().front();
    ExpectPlays(editor_);
}

} // namespace
