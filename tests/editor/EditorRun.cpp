/*
 * Builds small level, prefab and config files for an editor run, turns a list of timed steps into
 * an input script, and reads back what the run saved and logged. The constructors point the config
 * at a level and open the listed windows; a test may then replace the level, prefabs or window
 * states, which must happen before Run starts the game on them. The files, the run and its log
 * share one GameRun. The cell functions turn grid numbers into the screen pixels that clicks need.
 */
#include "editor/EditorRun.h"

#include <algorithm>
#include <regex>
#include <sstream>

// Each name doubles as an XML element name in the file OpenOnly writes, so the spelling and
// underscores matter.
const std::vector<std::string> EditorRun::kEntityWindows = {
    "Components", "Help",    "Resources",        "Console",          "Prefabs",      "History",
    "Performance", "Options", "Collision_Matrix", "Object_Hierarchy", "Game_Settings"};

namespace {

// In world units: 137 columns by 80 rows span about 2 x 2, the whole view from -1 to 1.
constexpr float kTileWidth = 0.01459f;
constexpr float kTileHeight = 0.025f;

std::string MeshElement() {
    return "<Mesh><strings><Texture>Sprites/props/crate.png</Texture></strings>"
           "<vec2ds><Size x=\"1\" y=\"1\"/></vec2ds></Mesh>";
}

std::string BodyElement(float width, float height) {
    std::ostringstream body;
    body << "<Rigidbody><floats><Mass>0</Mass></floats><bools><HasGravity>false</HasGravity></bools>"
         << "<vec2ds><Hitbox_Size x=\"" << width << "\" y=\"" << height << "\"/></vec2ds></Rigidbody>";
    return body.str();
}

// A width of 0 or less gives a mesh without a body. The mesh stays 1 x 1 whatever the body's size.
std::string Components(float width, float height) {
    return MeshElement() + (width > 0.0f ? BodyElement(width, height) : "");
}

} // namespace

// The gridboxes go in as raw XML after the windows, and an empty string gives a level without
// objects. Every collision box starts as true.
std::string EditorRun::Level(int columns, int rows, const std::string& gridboxes) {
    std::ostringstream level;
    level << "<Root><EditorLayers><ForegroundLayer/><BackgroundLayer/></EditorLayers><Windows>"
          << "<Prefabs><floats><Level_Zoom>1</Level_Zoom><Brightness>1</Brightness></floats>"
          << "<vec2ds><Grid_WH x=\"" << columns << "\" y=\"" << rows << "\"/></vec2ds></Prefabs>"
          << "<Collision_Matrix><bools>";
    for (int k = 0; k < 36; ++k) {
        level << "<checkbox" << k << ">true</checkbox" << k << ">";
    }
    level << "</bools></Collision_Matrix></Windows>" << gridboxes << "</Root>\n";
    return level.str();
}

std::string EditorRun::Gridbox(int number, const std::string& prefab, float width, float height) {
    return "<Gridbox Number=\"" + std::to_string(number) + "\" PrefabName=\"" + prefab + "\">" +
           Components(width, height) + "</Gridbox>";
}

std::string EditorRun::Prefab(const std::string& name, float width, float height) {
    return "<Root><Prefab Name=\"" + name + "\">" + Components(width, height) + "</Prefab></Root>\n";
}

EditorRun::EditorRun() {
    StartOn(kLevel, std::string(kPrefabFolder) + "/");
    WriteLevel(Level(137, 80));
    OpenOnly(kEntityWindows);
}

EditorRun::EditorRun(const std::string& level) {
    StartOn(level);
    OpenOnly(kEntityWindows);
}

// The paths serve as regex replacement text, so they must not contain "$". If the config lacks an
// element, that replacement changes nothing and reports nothing.
void EditorRun::StartOn(const std::string& level, const std::string& prefabFolder) const {
    std::string config = run_.ReadFile("SaveFile/Config.xml");
    config = std::regex_replace(config, std::regex("<DefaultDirectory>[^<]*</DefaultDirectory>"),
                                "<DefaultDirectory>" + level + "</DefaultDirectory>");
    if (!prefabFolder.empty()) {
        config = std::regex_replace(config, std::regex("<PrefabDirectory>[^<]*</PrefabDirectory>"),
                                    "<PrefabDirectory>" + prefabFolder + "</PrefabDirectory>");
    }
    run_.WriteFile("SaveFile/Config.xml", config);
}

void EditorRun::WritePrefab(const std::string& name, float width, float height) const {
    run_.WriteFile(std::string(kPrefabFolder) + "/" + name + ".xml", Prefab(name, width, height));
}

// Rewrites the whole file, so the latest call decides. A name outside kEntityWindows is ignored.
void EditorRun::OpenOnly(const std::vector<std::string>& windows) const {
    std::string config = "<Root><Config><bools>";
    for (const std::string& window : kEntityWindows) {
        const bool open = std::find(windows.begin(), windows.end(), window) != windows.end();
        config += "<" + window + ">" + (open ? "true" : "false") + "</" + window + ">";
    }
    run_.WriteFile("SaveFile/EditorConfig.xml", config + "</bools></Config></Root>\n");
}

// Step frames count from kReady, and the quit comes three frames after the latest step, whatever
// the steps' order.
GameRun::Result EditorRun::Run(const std::vector<std::string>& steps, const std::vector<std::string>& arguments) {
    std::ostringstream script;
    int last = 0;
    for (const std::string& step : steps) {
        std::istringstream fields(step);
        int frame = 0;
        std::string rest;
        fields >> frame;
        // The rest keeps its leading space, which separates it from the new frame number: "4 tap
        // 1" becomes kReady + 4, then " tap 1".
        std::getline(fields, rest);
        last = std::max(last, kReady + frame);
        script << kReady + frame << rest << "\n";
    }
    script << last + 3 << " quit\n";
    return run_.Start(arguments, script.str());
}

std::vector<std::string> EditorRun::Complaints() const {
    std::vector<std::string> complaints;
    for (const std::string& message : run_.LogMessages()) {
        if (message.find("ERROR") != std::string::npos || message.find("WARNING BOX") != std::string::npos) {
            complaints.push_back(message);
        }
    }
    return complaints;
}

bool EditorRun::Parse(const std::string& relative, tinyxml2::XMLDocument& document) const {
    const std::string text = run_.ReadFile(relative);
    return !text.empty() && document.Parse(text.c_str()) == tinyxml2::XML_SUCCESS;
}

// An unreadable file gives an empty list, just like a level without objects. Numbers keep the
// file's order; a box lacking one gives -1.
std::vector<int> EditorRun::GridboxNumbers(const std::string& relative) const {
    std::vector<int> numbers;
    tinyxml2::XMLDocument document;
    if (!Parse(relative, document) || document.FirstChildElement() == nullptr) {
        return numbers;
    }
    for (const tinyxml2::XMLElement* box = document.FirstChildElement()->FirstChildElement("Gridbox"); box != nullptr;
         box = box->NextSiblingElement("Gridbox")) {
        numbers.push_back(box->IntAttribute("Number", -1));
    }
    return numbers;
}

// Ctrl goes down a frame before the tap and is held four frames after it: from 26, down at 26, tap
// at 27, up at 31.
std::vector<std::string> EditorRun::CtrlTap(int frame, const std::string& key) {
    return {std::to_string(frame) + " down LCTRL", std::to_string(frame + 1) + " tap " + key,
            std::to_string(frame + 5) + " up LCTRL"};
}

std::vector<std::string> EditorRun::Click(int frame, int x, int y) {
    return {std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y),
            std::to_string(frame + 1) + " down LMOUSE", std::to_string(frame + 3) + " up LMOUSE"};
}

// Cells are numbered column by column: with 80 rows, 5480 is column 68, row 40. The grid is
// centred on the world's origin, and x from -1 to 1 maps to 0 to 1600 pixels.
int EditorRun::CellX(int index, int rows, int columns) {
    const float x = (static_cast<float>(index / rows) + 0.5f) * kTileWidth - static_cast<float>(columns) * kTileWidth * 0.5f;
    return static_cast<int>((x + 1.0f) * 800.0f);
}

// Row 0 is the lowest, while pixels count downwards, hence 1 - y. Row 40 of 80 has y = 0.0125,
// giving 444.375, cut to 444.
int EditorRun::CellY(int index, int rows) {
    const float y = (static_cast<float>(index % rows) + 0.5f) * kTileHeight - static_cast<float>(rows) * kTileHeight * 0.5f;
    return static_cast<int>((1.0f - y) * 450.0f);
}
