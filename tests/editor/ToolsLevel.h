#pragma once

#include <tinyxml2.h>

#include <string>
#include <vector>

#include "support/GameRun.h"

// The level of the editor runs of the placed-object tools: a 137 x 81 grid, so that the cell in column 68,
// row 40 has its centre at the world origin, which the editor shows in the middle of its 1600 x 900 window;
// at the editor's zoom of 1 a world unit is 800 pixels across and 450 up. The cells in rows 24 to 78 of
// columns 27 to 109 lie clear of the editor's windows.
namespace ToolsLevel {

constexpr int kColumns = 137;
constexpr int kRows = 81;
constexpr const char* kPath = "SaveFile/ToolsLevel.xml";

struct Pixel {
    int x;
    int y;
};

// The grid number of a cell.
int Cell(int column, int row);
// The window pixel nearest to a world point and to a cell's centre.
Pixel PixelOf(double x, double y);
Pixel PixelOf(int column, int row);

std::string Level(const std::string& gridboxes);
std::string Gridbox(int column, int row, const std::string& components, const std::string& prefabName = "");
std::string Mesh(const std::string& texture, float width, float height, float rotation = 0.0f);

// Script lines: a command at a frame; the cursor moved to a pixel; the cursor moved at frame and the left
// button clicked there a frame later (down for two frames), so that the next input can follow four frames
// after frame.
std::string At(int frame, const std::string& command);
std::string Move(int frame, Pixel to);
std::string Click(int frame, Pixel at);

} // namespace ToolsLevel

// The editor run on a tools level as its start level. After the script's own lines (which end before
// frame `end`), the level is saved (Ctrl+S) and play-tested (F5) for a short while, then the program quits.
class ToolsEditorRun {
public:
    explicit ToolsEditorRun(const std::string& level);

    GameRun::Result Run(const std::string& script, int end);
    GameRun& Game() { return game_; }

    // The level as the editor saved it (empty document when it is not there or not XML).
    const tinyxml2::XMLDocument& Saved();
    // The saved object of a cell and one of its components, or null.
    const tinyxml2::XMLElement* Object(int column, int row);
    const tinyxml2::XMLElement* Component(int column, int row, const char* name);
    // The run ended by its script, the saved level was play-tested, and the log holds no ERROR line from
    // the play-test on (a test failure for each that does not hold).
    void ExpectSavedAndPlayed(const GameRun::Result& result) const;
    // How many log messages hold the text.
    int LogCount(const std::string& text) const;

private:
    GameRun game_;
    tinyxml2::XMLDocument saved_;
    bool read_ = false;
};

// Fields of a saved component: the value under the field group and name, NaN (or "") when missing.
float SavedFloat(const tinyxml2::XMLElement* component, const char* group, const char* name);
std::string SavedText(const tinyxml2::XMLElement* component, const char* group, const char* name);
// A saved vector field's "x" or "y".
float SavedCoordinate(const tinyxml2::XMLElement* component, const char* name, const char* axis);
