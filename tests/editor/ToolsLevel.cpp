/*
 * Builds small level files and input scripts for editor tests, runs the editor on them and reads
 * back the level it saved. A test joins the text from the ToolsLevel helpers into a level, hands
 * it to ToolsEditorRun, and passes Run a script aimed with the same cell numbers and pixels. Run
 * adds the save, the play-test and the quit; after it, Saved parses the level file once and Object
 * and Component search that document. The Saved functions at the end accept a null component, so
 * lookups can be chained without checks between them.
 */
#include "ToolsLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

namespace {

constexpr double kTileWidth = 0.01459;
constexpr double kTileHeight = 0.025;
constexpr double kPixelsPerUnitX = 800.0;
constexpr double kPixelsPerUnitY = 450.0;
// The column and row whose position is the origin, so PixelOf(68, 40) gives pixel (800, 450).
constexpr int kMiddleColumn = 68;
constexpr int kMiddleRow = 40;
// Frames the play-test runs before the program quits.
constexpr int kPlayTestFrames = 40;

// Passes null along for a missing component, group or field, which lets the readers below test one
// pointer only.
const tinyxml2::XMLElement* Field(const tinyxml2::XMLElement* component, const char* group, const char* name) {
    const tinyxml2::XMLElement* fields = component != nullptr ? component->FirstChildElement(group) : nullptr;
    return fields != nullptr ? fields->FirstChildElement(name) : nullptr;
}

} // namespace

namespace ToolsLevel {

// Numbers run down a column before moving to the next. The row has to stay below kRows: Cell(c,
// kRows) is the same number as Cell(c + 1, 0).
int Cell(int column, int row) { return column * kRows + row; }

// The origin maps to pixel (800, 450), and y is subtracted because pixels count downwards while
// level positions count upwards.
Pixel PixelOf(double x, double y) {
    return {static_cast<int>(std::lround(800.0 + x * kPixelsPerUnitX)),
            static_cast<int>(std::lround(450.0 - y * kPixelsPerUnitY))};
}

// Two whole numbers select this overload and two doubles the other. Cell (69, 41) lies at
// (0.01459, 0.025), which is 811.672 and 438.75 in pixels and rounds to (812, 439).
Pixel PixelOf(int column, int row) {
    return PixelOf((column - kMiddleColumn) * kTileWidth, (row - kMiddleRow) * kTileHeight);
}

// The object text goes in as it is, without escaping, so it has to be well-formed XML.
std::string Level(const std::string& gridboxes) {
    return "<Root><EditorLayers><ForegroundLayer/><BackgroundLayer/></EditorLayers><Windows><Prefabs><vec2ds>"
           "<Grid_WH x=\"" +
           std::to_string(kColumns) + "\" y=\"" + std::to_string(kRows) + "\"/></vec2ds></Prefabs></Windows>" +
           gridboxes + "</Root>";
}

std::string Gridbox(int column, int row, const std::string& components, const std::string& prefabName) {
    const std::string name = prefabName.empty() ? "" : " PrefabName=\"" + prefabName + "\"";
    return "<Gridbox Number=\"" + std::to_string(Cell(column, row)) + "\"" + name + ">" + components + "</Gridbox>";
}

std::string Mesh(const std::string& texture, float width, float height, float rotation) {
    return "<Mesh><floats><Rotation>" + std::to_string(rotation) + "</Rotation></floats><strings><Texture>" + texture +
           "</Texture></strings><vec2ds><Size x=\"" + std::to_string(width) + "\" y=\"" + std::to_string(height) +
           "\"/></vec2ds></Mesh>";
}

// Each command ends its own line, so pieces can be joined with a plain plus.
std::string At(int frame, const std::string& command) { return std::to_string(frame) + " " + command + "\n"; }

std::string Move(int frame, Pixel to) {
    return At(frame, "move " + std::to_string(to.x) + " " + std::to_string(to.y));
}

// Takes up two frames: the pointer arrives in the first and the button is tapped in the next.
std::string Click(int frame, Pixel at) { return Move(frame, at) + At(frame + 1, "tap LMOUSE"); }

} // namespace ToolsLevel

// Points the configuration at the test level by replacing the start of one entry; its closing tag
// is not part of the match and stays. If that text is not found, the configuration is written back
// unchanged.
ToolsEditorRun::ToolsEditorRun(const std::string& level) {
    game_.WriteFile(ToolsLevel::kPath, level);
    std::string config = game_.ReadFile("SaveFile/Config.xml");
    const std::string start = "<DefaultDirectory>SaveFile/Level0.xml";
    const std::size_t at = config.find(start);
    if (at != std::string::npos) {
        config.replace(at, start.size(), std::string("<DefaultDirectory>") + ToolsLevel::kPath);
    }
    game_.WriteFile("SaveFile/Config.xml", config);
}

// The script must end in a newline or be empty, and its commands should be over before frame end.
// With end at 100, Ctrl+S goes down at 100 and 101, Ctrl is released at 104, F5 starts the
// play-test at 106, the picture is taken at 148 and the program quits at 150.
GameRun::Result ToolsEditorRun::Run(const std::string& script, int end) {
    using ToolsLevel::At;
    const std::string finish = At(end, "down LCTRL") + At(end + 1, "tap S") + At(end + 4, "up LCTRL") +
                               At(end + 6, "tap F5") + At(end + 8 + kPlayTestFrames, "shot playtest.png") +
                               At(end + 10 + kPlayTestFrames, "quit");
    // Makes the next Saved read the file again instead of returning the document of an earlier
    // run.
    read_ = false;
    return game_.Start({"--editor"}, script + finish);
}

const tinyxml2::XMLDocument& ToolsEditorRun::Saved() {
    if (!read_) {
        // Frees the nodes of the former document, so element pointers kept from before a new Run
        // must not be used after this.
        saved_.Clear();
        const std::string text = game_.ReadFile(ToolsLevel::kPath);
        saved_.Parse(text.c_str(), text.size());
        read_ = true;
    }
    return saved_;
}

const tinyxml2::XMLElement* ToolsEditorRun::Object(int column, int row) {
    const tinyxml2::XMLElement* root = Saved().FirstChildElement("Root");
    if (root == nullptr) {
        return nullptr;
    }
    const int number = ToolsLevel::Cell(column, row);
    for (const tinyxml2::XMLElement* box = root->FirstChildElement("Gridbox"); box != nullptr;
         box = box->NextSiblingElement("Gridbox")) {
        // A box without a readable Number yields -1, which no cell of the grid has. If a number
        // occurs twice, the first box in the file is returned.
        if (box->IntAttribute("Number", -1) == number) {
            return box;
        }
    }
    return nullptr;
}

const tinyxml2::XMLElement* ToolsEditorRun::Component(int column, int row, const char* name) {
    const tinyxml2::XMLElement* object = Object(column, row);
    return object != nullptr ? object->FirstChildElement(name) : nullptr;
}

void ToolsEditorRun::ExpectSavedAndPlayed(const GameRun::Result& result) const {
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_TRUE(std::filesystem::exists(game_.GameDir() / ToolsLevel::kPath));
    EXPECT_TRUE(std::filesystem::exists(game_.GameDir() / "playtest.png"));
    bool playing = false;
    for (const std::string& message : game_.LogMessages()) {
        // Errors count only from the message that the play-test's level was saved; earlier ones,
        // from the editing part, are let through.
        playing = playing || message.find("Level saved in SaveFile/Temp.xml") != std::string::npos;
        EXPECT_FALSE(playing && message.find("ERROR") != std::string::npos) << message;
    }
    EXPECT_TRUE(playing) << "no play-test";
}

int ToolsEditorRun::LogCount(const std::string& text) const {
    const std::vector<std::string> messages = game_.LogMessages();
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [&text](const std::string& message) {
        return message.find(text) != std::string::npos;
    }));
}

// A missing or unreadable field gives NaN, which equals nothing, so a comparison with the expected
// number fails instead of passing on a default of 0.
float SavedFloat(const tinyxml2::XMLElement* component, const char* group, const char* name) {
    const tinyxml2::XMLElement* field = Field(component, group, name);
    float value = std::numeric_limits<float>::quiet_NaN();
    if (field == nullptr || field->QueryFloatText(&value) != tinyxml2::XML_SUCCESS) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return value;
}

// Gives an empty string both for a missing field and for one without text, so the two cannot be
// told apart here.
std::string SavedText(const tinyxml2::XMLElement* component, const char* group, const char* name) {
    const tinyxml2::XMLElement* field = Field(component, group, name);
    return field != nullptr && field->GetText() != nullptr ? field->GetText() : "";
}

// Coordinates are attributes of elements in the vec2ds group, the form Mesh writes for Size, so
// axis is an attribute name such as x or y.
float SavedCoordinate(const tinyxml2::XMLElement* component, const char* name, const char* axis) {
    const tinyxml2::XMLElement* field = Field(component, "vec2ds", name);
    return field != nullptr ? field->FloatAttribute(axis, std::numeric_limits<float>::quiet_NaN())
                            : std::numeric_limits<float>::quiet_NaN();
}
