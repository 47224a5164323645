// Checks the shipped game folder: every XML file parses with "Root" first, names only
// known components and events, writes numbers the way the field format does, and every
// sprite, font and sound it names exists; sprites are 8-bit RGBA PNGs the decoder takes.
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

fs::path GameDir() { return fs::path(SourceDir()) / "game"; }

// Names accepted as direct children of a Gridbox or Prefab element. A new component used in any
// data file must be added here, or ComponentsAndEventsAreKnownByName fails.
const std::set<std::string> kComponentNames = {
    "Add a Component", "AlertC", "Animator", "Button", "ButtonManager", "Carry", "Controller", "Creator",
    "DebugController", "EnemyDistort", "EnemyDoll", "EnemyMother", "EnemyPatrolR", "EnemyStatic",
    "EventObject", "Hidable", "HUD", "Identifier", "Interact", "LevelTransit", "Light", "LineEmitter", "Mesh",
    "Notes", "NPC", "ParticleSystem", "Pickup", "Player", "Rigidbody", "Ripple", "SavePoint", "Shadow",
    "SimpleTimer", "Socket", "Sound", "Text", "Transform"};

// Names accepted two levels below a vecEvents element. Matching is exact, including case and
// underscores.
const std::set<std::string> kEventNames = {
    "Activate_Function", "Activate_Light", "Activate_Object", "Add_Object_To_Quadtree", "Attract_Enemy",
    "Blur_Screen", "Button_Settings_Event", "Button_Event", "Camera_Fade", "Camera_Offset", "Camera_Shake",
    "Camera_Target", "Camera_Zoom", "Change_Lighting", "Change_Lighting_World", "Change_Tint", "Create_Ripple",
    "Create_Textbox", "Crouch_Player", "Destroy_Object", "Disable_Enemy", "Disable_Player", "Enable_Player",
    "Exit_Game", "Fade_In_BGM", "Fade_In_LSFX", "Fade_Out_BGM", "Fade_Out_LSFX", "Fade_Space", "Flip_Player",
    "Follow_Player_Facing", "Move_BG", "Move_Camera", "Move_Object", "Play_SFX", "Reset_Data", "Restart_Level",
    "Set_Global_Variable", "Spawn_Item", "Special_Note", "Switch_Levels", "Text_Transition", "Toggle_Component",
    "Toggle_HUD", "Toggle_Space", "Uncrouch_Player", "Update_Mesh", "Wait", "WaitForLineEmitter",
    "Wait_For_Particles"};

// Files that must sit directly in SaveFile; the levels in AlphaLevels are checked separately
// against a fixed list.
const std::vector<std::string> kSceneFiles = {
    "MainMenu.xml", "PauseMenu.xml", "HowToPlay.xml", "ConfirmMenu.xml", "Settings.xml", "CreditsMenu.xml",
    "Loading.xml", "HUD.xml", "Level0.xml", "Level1.xml", "Level2.xml", "Level3.xml"};

// Every XML document the game reads from SaveFile (logs and play-test output excluded).
std::vector<fs::path> DataFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(GameDir() / "SaveFile")) {
        const fs::path& p = entry.path();
        // The Log test looks at the direct parent folder, while Temp.xml is left out wherever it
        // lies.
        if (entry.is_regular_file() && p.extension() == ".xml" && p.filename() != "Temp.xml" &&
            p.parent_path().filename() != "Log")
            files.push_back(p);
    }
    // Directory iteration has no fixed order; sorting keeps failure messages in the same order
    // from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Visits the given element, its later siblings and everything below them, each parent before its
// children. A null start visits nothing, which also ends the recursion at leaves.
void ForEachElement(const XMLElement* element, const std::function<void(const XMLElement&)>& visit) {
    for (const XMLElement* e = element; e; e = e->NextSiblingElement()) {
        visit(*e);
        ForEachElement(e->FirstChildElement(), visit);
    }
}

// Holds the document through a pointer because XMLDocument cannot be copied, and its elements stay
// valid only as long as it exists. Keep the vector from LoadAll alive while using elements from
// it.
struct LoadedFile {
    fs::path path;
    std::unique_ptr<XMLDocument> doc;
};

std::vector<LoadedFile> LoadAll() {
    std::vector<LoadedFile> loaded;
    for (const auto& path : DataFiles()) {
        auto doc = std::make_unique<XMLDocument>();
        // Files that do not parse are dropped here without a message;
        // EveryDataFileParsesWithRootAsItsFirstNode is the test that reports them.
        if (doc->LoadFile(path.string().c_str()) == tinyxml2::XML_SUCCESS)
            loaded.push_back({path, std::move(doc)});
    }
    return loaded;
}

// Game-relative paths of one kind ("Sprites/", "Sounds/", "Fonts/") named in text or attributes.
std::set<std::string> References(const std::vector<LoadedFile>& files, const std::string& prefix) {
    // A set, so a sprite named by many objects is checked and reported once.
    std::set<std::string> found;
    auto take = [&](const char* value) {
        // rfind with position 0 matches at the start only: "Sprites/circle.png" is taken for
        // "Sprites/", but the same path in the middle of a longer text is not. GetText returns
        // null for an element without text, hence the null check.
        if (value && std::string(value).rfind(prefix, 0) == 0) found.insert(value);
    };
    for (const auto& file : files)
        ForEachElement(file.doc->RootElement(), [&](const XMLElement& e) {
            take(e.GetText());
            for (const auto* a = e.FirstAttribute(); a; a = a->Next()) take(a->Value());
        });
    return found;
}

// References are relative to the game folder and must name regular files, so a reference to a
// directory counts as missing.
std::vector<std::string> Missing(const std::set<std::string>& references) {
    std::vector<std::string> missing;
    for (const auto& ref : references)
        if (!fs::is_regular_file(GameDir() / ref)) missing.push_back(ref);
    return missing;
}

// Puts each item on its own indented line, since the result is appended to a failure message.
std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += "\n  " + item;
    return out;
}

// The "%.8g" text of the 32-bit float the text reads as, as the field writer prints it.
bool IsWrittenFloat(const char* text) {
    if (!text) return false;
    // strtof leaves end at the first character it did not use. No progress means there was no
    // number, and anything left over, as in "1px", makes the text invalid.
    char* end = nullptr;
    const float value = std::strtof(text, &end);
    if (end == text || *end != '\0') return false;
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.8g", static_cast<double>(value));
    // Comparing the text rather than the value rejects other spellings of the same number. "0.1"
    // passes, "1.0" fails because it prints as "1", and "0.3" fails because the nearest float
    // prints as "0.30000001".
    return printed == std::string(text);
}

// Passes null through, so lookups can be nested and a missing level anywhere yields null at the
// end. A null name selects the first child element whatever it is called.
const XMLElement* Child(const XMLElement* e, const char* name) { return e ? e->FirstChildElement(name) : nullptr; }

}  // namespace

TEST(GameFolder, EveryDataFileParsesWithRootAsItsFirstNode) {
    const auto files = DataFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        XMLDocument doc;
        ASSERT_EQ(doc.LoadFile(path.string().c_str()), tinyxml2::XML_SUCCESS) << path;
        // FirstChild also returns declarations and comments, for which ToElement gives null. A
        // file that starts with an XML declaration therefore fails here even though it parses.
        const auto* first = doc.FirstChild() ? doc.FirstChild()->ToElement() : nullptr;
        ASSERT_NE(first, nullptr) << path << ": something precedes the root element";
        EXPECT_STREQ(first->Name(), "Root") << path;
    }
}

TEST(GameFolder, SceneFilesAndStatisticsLevelsArePresent) {
    for (const auto& name : kSceneFiles)
        EXPECT_TRUE(fs::is_regular_file(GameDir() / "SaveFile" / name)) << name;
    std::vector<std::string> alpha;
    for (const auto& entry : fs::directory_iterator(GameDir() / "SaveFile" / "AlphaLevels"))
        alpha.push_back(entry.path().filename().string());
    // Sorted so that the comparison does not depend on directory order. The whole list must match,
    // so an extra file in AlphaLevels fails as well as a missing one.
    std::sort(alpha.begin(), alpha.end());
    EXPECT_EQ(alpha, (std::vector<std::string>{"Level0.xml", "Level1.xml", "Level2.xml", "Level3.xml"}));
}

TEST(GameFolder, ComponentsAndEventsAreKnownByName) {
    for (const auto& file : LoadAll()) {
        ForEachElement(file.doc->RootElement(), [&](const XMLElement& e) {
            const std::string name = e.Name();
            // The parent of the root element is the document itself, whose ToElement is null; the
            // empty name then matches no group.
            const auto* parent = e.Parent()->ToElement();
            const std::string parentName = parent ? parent->Name() : "";
            if (parentName == "Gridbox" || parentName == "Prefab")
                EXPECT_EQ(kComponentNames.count(name), 1u) << file.path << ": component " << name;
            // Events sit two levels down: vecEvents holds a named list such as Event_List, and
            // that list holds the events. The parent is an element here, so it has a parent of its
            // own, at least the document.
            const auto* group = parent ? parent->Parent()->ToElement() : nullptr;
            if (group && std::string(group->Name()) == "vecEvents")
                EXPECT_EQ(kEventNames.count(name), 1u) << file.path << ": event " << name;
        });
    }
}

// Picks the check by the name of the enclosing group: floats hold their number as text, vec2ds and
// vec3ds hold numbers in attributes, and bools must be exactly "true" or "false", so "True" and
// "1" fail.
TEST(GameFolder, NumbersAndFlagsAreWrittenInTheFieldFormat) {
    for (const auto& file : LoadAll()) {
        ForEachElement(file.doc->RootElement(), [&](const XMLElement& e) {
            const auto* parent = e.Parent()->ToElement();
            const std::string group = parent ? parent->Name() : "";
            if (group == "floats")
                EXPECT_TRUE(IsWrittenFloat(e.GetText())) << file.path << ": " << e.Name() << " = " << e.GetText();
            if (group == "bools") {
                // A string cannot be built from null, so an empty element becomes "" and fails the
                // comparison below.
                const std::string text = e.GetText() ? e.GetText() : "";
                EXPECT_TRUE(text == "true" || text == "false") << file.path << ": " << e.Name() << " = " << text;
            }
            if (group == "vec2ds" || group == "vec3ds")
                for (const auto* a = e.FirstAttribute(); a; a = a->Next())
                    EXPECT_TRUE(IsWrittenFloat(a->Value())) << file.path << ": " << e.Name() << "." << a->Name();
        });
    }
}

TEST(GameFolder, NamedSpritesAndFontsExist) {
    const auto files = LoadAll();
    const auto sprites = References(files, "Sprites/");
    // Guards the next check: with no references collected, nothing could be missing and the test
    // would pass without checking anything.
    EXPECT_GT(sprites.size(), 30u);
    EXPECT_EQ(Missing(sprites), std::vector<std::string>{}) << Join(Missing(sprites));
    // These files are required whether or not an XML file names them, so a search through the data
    // would not reveal that they are needed.
    for (const char* fixed : {"Sprites/invisible.png", "Sprites/gridbox.png", "Sprites/assets/mouse_anim_cut.png",
                              "Sprites/SplashScreen/moravel_logo.png", "Sprites/SplashScreen/teamlogo.png",
                              "Sprites/SplashScreen/controller_logo.png", "Sprites/circle.png", "Sprites/aimdot.png"})
        EXPECT_TRUE(fs::is_regular_file(GameDir() / fixed)) << fixed;
    // Unlike the sprites, fonts have no minimum count, so data naming no font passes.
    const auto fonts = References(files, "Fonts/");
    EXPECT_EQ(Missing(fonts), std::vector<std::string>{}) << Join(Missing(fonts));
}

TEST(GameFolder, NamedSoundsExist) {
    // Skipping keeps a checkout without sounds from failing. Once the folder exists, the data must
    // name at least one sound and every named one must be there.
    if (!fs::is_directory(GameDir() / "Sounds")) GTEST_SKIP() << "the game folder ships no Sounds folder yet";
    const auto sounds = References(LoadAll(), "Sounds/");
    EXPECT_FALSE(sounds.empty());
    EXPECT_EQ(Missing(sounds), std::vector<std::string>{}) << Join(Missing(sounds));
}

// Reads the fixed start of each PNG instead of decoding it: 8 bytes of signature, 4 of chunk
// length, the type IHDR at offset 12, then width and height at 16 and 20. Bit depth follows at 24,
// colour type at 25 and interlace at 28, which is why 29 bytes are enough.
TEST(GameFolder, SpritesAreEightBitRgbaNonInterlacedPngs) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(GameDir() / "Sprites")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        unsigned char head[29] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        // A shorter file would leave zeros in head, so the test stops before reading fields from
        // it.
        ASSERT_EQ(in.gcount(), 29) << entry.path();
        EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 12, 4), "IHDR") << entry.path();
        EXPECT_EQ(head[24], 8) << entry.path() << ": bit depth";
        EXPECT_EQ(head[25], 6) << entry.path() << ": colour type (RGBA)";
        EXPECT_EQ(head[28], 0) << entry.path() << ": interlace";
        ++count;
    }
    // Makes sure the loop really saw the sprites; a folder with few files ending in .png would
    // otherwise pass.
    EXPECT_GT(count, 50);
}

TEST(GameFolder, LoadingScreenHasItsLoadingText) {
    XMLDocument doc;
    ASSERT_EQ(doc.LoadFile((GameDir() / "SaveFile/Loading.xml").string().c_str()), tinyxml2::XML_SUCCESS);
    bool found = false;
    for (const auto* box = doc.RootElement()->FirstChildElement("Gridbox"); box; box = box->NextSiblingElement()) {
        const auto* id = Child(Child(Child(box, "Identifier"), "strings"), "ID");
        // Assigned on every match, so if several boxes carry this ID, the last one decides whether
        // a Text component was found.
        if (id && id->GetText() && std::string(id->GetText()) == "LoadingText") found = Child(box, "Text") != nullptr;
    }
    EXPECT_TRUE(found);
}

TEST(GameFolder, LevelsCarrySettingsCollisionMatrixAPlayerAndADoorToEachOther) {
    // Each pair is a level file and the level one of its doors must lead to. Level1 and Level2
    // have two neighbours and appear twice, so their other checks simply run again.
    const std::vector<std::pair<std::string, std::string>> doors = {
        {"Level0.xml", "SaveFile/Level1.xml"}, {"Level1.xml", "SaveFile/Level0.xml"},
        {"Level1.xml", "SaveFile/Level2.xml"}, {"Level2.xml", "SaveFile/Level1.xml"},
        {"Level2.xml", "SaveFile/Level3.xml"}, {"Level3.xml", "SaveFile/Level2.xml"}};
    for (const auto& [file, target] : doors) {
        XMLDocument doc;
        ASSERT_EQ(doc.LoadFile((GameDir() / "SaveFile" / file).string().c_str()), tinyxml2::XML_SUCCESS);
        const auto* root = doc.RootElement();
        const auto* windows = Child(root, "Windows");
        int bools = 0;
        // The null name makes Child return the first flag whatever it is called; the loop then
        // counts it and all its siblings.
        for (const auto* b = Child(Child(Child(windows, "Collision_Matrix"), "bools"), nullptr); b;
             b = b->NextSiblingElement())
            ++bools;
        EXPECT_EQ(bools, 36) << file;
        const auto* zoom = Child(Child(Child(windows, "Prefabs"), "floats"), "Level_Zoom");
        ASSERT_NE(zoom, nullptr) << file;
        // atof gives 0 for text that is not a number, so this also rejects an unreadable zoom.
        EXPECT_GT(std::atof(zoom->GetText()), 0.0) << file;
        const auto* grid = Child(Child(Child(windows, "Prefabs"), "vec2ds"), "Grid_WH");
        ASSERT_NE(grid, nullptr) << file;
        // Only the product, 10960 cells, is compared. A missing attribute reads as 0 and makes the
        // check fail.
        EXPECT_EQ(grid->IntAttribute("x") * grid->IntAttribute("y"), 137 * 80) << file;
        for (const char* layer : {"ForegroundLayer", "BackgroundLayer"})
            EXPECT_NE(Child(Child(Child(root, "EditorLayers"), layer), nullptr), nullptr) << file << " " << layer;

        int players = 0, lights = 0, doorsToTarget = 0;
        const auto* first = Child(root, "Gridbox");
        ASSERT_NE(first, nullptr) << file;
        for (const auto* box = first; box; box = box->NextSiblingElement()) {
            // The loop steps to the next sibling of any name, so another element after the first
            // Gridbox stops the test. Settings such as Windows and EditorLayers must therefore
            // come before the placed objects.
            ASSERT_STREQ(box->Name(), "Gridbox") << file << ": only placed objects follow the first one";
            // Cell numbers start at 0, so the highest one allowed is 10959.
            EXPECT_LT(box->UnsignedAttribute("Number"), 137u * 80u) << file;
            // The comparison adds 1 or 0 per box, so this counts boxes that have the component,
            // not components.
            players += Child(box, "Player") != nullptr;
            lights += Child(box, "Light") != nullptr;
            const auto* events = Child(Child(Child(box, "LevelTransit"), "vecEvents"), "Event_List");
            for (const auto* e = Child(events, "Switch_Levels"); e; e = e->NextSiblingElement("Switch_Levels")) {
                const auto* level = Child(Child(e, "strings"), "Level");
                // The target includes the folder, so "Level1.xml" alone would not match
                // "SaveFile/Level1.xml". The checks run left to right, which keeps a null text out
                // of the comparison.
                doorsToTarget += level && level->GetText() && target == level->GetText();
            }
        }
        EXPECT_EQ(players, 1) << file;
        EXPECT_GE(lights, 3) << file;
        // Exactly one door may lead to the target; a second Switch_Levels event to the same level
        // fails too, even on the same object.
        EXPECT_EQ(doorsToTarget, 1) << file;
    }
}

TEST(GameFolder, PrefabsAreNamedAfterTheirFilesAndCoverTheCreatorLists) {
    std::set<std::string> prefabs;
    // Every entry in this folder has to load as XML, so a stray file of another kind stops the
    // test.
    for (const auto& entry : fs::directory_iterator(GameDir() / "SaveFile/Prefabs")) {
        XMLDocument doc;
        ASSERT_EQ(doc.LoadFile(entry.path().string().c_str()), tinyxml2::XML_SUCCESS) << entry.path();
        const auto* prefab = Child(doc.RootElement(), "Prefab");
        ASSERT_NE(prefab, nullptr) << entry.path();
        // The name must equal the file name without its extension; a missing attribute is compared
        // as "" and fails.
        EXPECT_EQ(std::string(prefab->Attribute("Name") ? prefab->Attribute("Name") : ""),
                  entry.path().stem().string());
        prefabs.insert(entry.path().stem().string());
    }
    // Needs the complete set from the loop above, because a list in any file may name any prefab.
    for (const auto& file : LoadAll())
        ForEachElement(file.doc->RootElement(), [&](const XMLElement& e) {
            if (std::string(e.Name()) != "Objects" || !e.Parent()->ToElement() ||
                std::string(e.Parent()->ToElement()->Name()) != "vecstrings")
                return;
            // Each item of an Objects list must name a prefab file. An item without text is looked
            // up as "", which no file provides, so it fails as well.
            for (const auto* item = e.FirstChildElement(); item; item = item->NextSiblingElement())
                EXPECT_EQ(prefabs.count(item->GetText() ? item->GetText() : ""), 1u)
                    << file.path << ": prefab " << (item->GetText() ? item->GetText() : "");
        });
}
