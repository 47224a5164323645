// The resource browser used as a level designer would: folders entered by pressing their tiles, a level
// file opened, files that are not levels refused, an image handed to the selected objects.
#include "editor/EditorRun.h"
#include "support/PngImage.h"
#include "support/RenderFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Scripted steps start this many frames after EditorRun's ready frame, once the level's textures are in.
constexpr int kStart = 70;
// Frames between two presses, so that the listing of the folder entered is drawn first.
constexpr int kPressGap = 10;

// The tile grid of the "Resources" window in its group at (0.2, 0.7) of a 1600 x 900 window: 11 tiles a
// row (960 / 50 / 1.65), each a 75 x 90 child region with its 56-pixel button in the top left corner.
constexpr int kFirstTileX = 356;
constexpr int kFirstTileY = 717;
constexpr int kTileStepX = 83;
constexpr int kTileStepY = 94;
constexpr int kTilesPerRow = 11;

bool IsUnrecognised(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    const std::string extension = name.substr(dot);
    const std::vector<std::string> known = {".png", ".jpg", ".dds", ".ogg", ".wav", ".txt", ".xml"};
    return std::find(known.begin(), known.end(), extension) == known.end();
}

// Where the browser shows an item of a folder: folders and known kinds first, each group by name.
int TileIndex(const fs::path& folder, const std::string& name) {
    std::vector<std::pair<bool, std::string>> items;
    for (const fs::directory_entry& item : fs::directory_iterator(folder)) {
        const std::string itemName = item.path().filename().string();
        items.emplace_back(IsUnrecognised(itemName), itemName);
    }
    std::sort(items.begin(), items.end());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].second == name) {
            return static_cast<int>(i);
        }
    }
    ADD_FAILURE() << name << " is not in " << folder;
    return 0;
}

// Presses the tiles of a path's components one after another from the game folder, starting at frame.
std::vector<std::string> Browse(const GameRun& game, const std::string& path, int frame) {
    std::vector<std::string> steps;
    fs::path folder = game.GameDir();
    for (const fs::path& part : fs::path(path)) {
        const int index = TileIndex(folder, part.string());
        const std::vector<std::string> click =
            EditorRun::Click(frame, kFirstTileX + kTileStepX * (index % kTilesPerRow),
                             kFirstTileY + kTileStepY * (index / kTilesPerRow));
        steps.insert(steps.end(), click.begin(), click.end());
        folder /= part;
        frame += kPressGap;
    }
    return steps;
}

// A level of 1 x 1 blocks at the given cells.
std::string BlockLevel(const std::vector<int>& cells) {
    std::string gridboxes;
    for (int cell : cells) {
        gridboxes += EditorRun::Gridbox(cell, "Block", 1, 1);
    }
    return EditorRun::Level(137, 80, gridboxes);
}

// A drag over the world from just below one cell's centre to just above another's, starting at frame.
std::vector<std::string> BoxSelect(int frame, int fromCell, int toCell) {
    const auto at = [](int cell, int dy) {
        return std::to_string(EditorRun::CellX(cell)) + " " + std::to_string(EditorRun::CellY(cell) + dy);
    };
    return {std::to_string(frame) + " move " + at(fromCell, 4), std::to_string(frame + 1) + " down LMOUSE",
            std::to_string(frame + 3) + " move " + at(toCell, -4), std::to_string(frame + 5) + " up LMOUSE"};
}

// The browser lists the game folder when the editor starts, once the log folder is there.
void PrepareListing(const GameRun& game) { fs::create_directories(game.GameDir() / "SaveFile/Log"); }

std::string DefaultDirectory(const GameRun& game) {
    std::smatch found;
    const std::string config = game.ReadFile("SaveFile/Config.xml");
    const std::regex field("<DefaultDirectory>([^<]*)</DefaultDirectory>");
    return std::regex_search(config, found, field) ? found[1].str() : "";
}

// The Mesh texture of every Gridbox of a level file, by number.
std::vector<std::pair<int, std::string>> Textures(EditorRun& editor, const std::string& level) {
    std::vector<std::pair<int, std::string>> textures;
    tinyxml2::XMLDocument document;
    if (!editor.Parse(level, document)) {
        return textures;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    for (const tinyxml2::XMLElement* box = root->FirstChildElement("Gridbox"); box != nullptr;
         box = box->NextSiblingElement("Gridbox")) {
        const tinyxml2::XMLElement* strings = box->FirstChildElement("Mesh")->FirstChildElement("strings");
        const tinyxml2::XMLElement* texture = strings->FirstChildElement("Texture");
        textures.emplace_back(box->IntAttribute("Number"), texture->GetText() != nullptr ? texture->GetText() : "");
    }
    return textures;
}

} // namespace

TEST(ResourceBrowserRun, OnlyALevelFilePressedInTheBrowserReplacesTheLevel) {
    const std::string otherLevel = "SaveFile/AlphaLevels/Level1.xml";
    const struct {
        std::string pressed;
        bool isLevel;
    } cases[] = {
        {otherLevel, true},
        {"SaveFile/Config.xml", false},
        {std::string(EditorRun::kPrefabFolder) + "/Block.xml", false},
    };
    for (const auto& c : cases) {
        EditorRun editor;
        editor.WritePrefab("Block", 1, 1);
        editor.WriteLevel(BlockLevel({5480}));
        editor.Game().WriteFile(otherLevel, BlockLevel({5490, 5500}));
        PrepareListing(editor.Game());
        const std::string fixtureBefore = editor.Game().ReadFile(EditorRun::kLevel);
        const std::string pressedBefore = editor.Game().ReadFile(c.pressed);
        const std::vector<std::string> browse = Browse(editor.Game(), c.pressed, kStart);
        const int saveFrame = kStart + kPressGap * static_cast<int>(browse.size() / 3) + kPressGap;
        const std::vector<std::string> shot = {std::to_string(saveFrame + 8) + " shot browsed.png"};
        const GameRun::Result result = editor.Run(EditorRun::Steps(browse, EditorRun::CtrlTap(saveFrame, "S"), shot));
        ASSERT_EQ(result.exitStatus, 0) << result.errors;
        const std::vector<std::string> complaints = editor.Complaints();
        if (c.isLevel) {
            // Loaded: the editor now edits it, so Ctrl+S writes it, and the editor starts there next time.
            EXPECT_TRUE(complaints.empty()) << complaints.front();
            EXPECT_EQ(editor.GridboxNumbers(c.pressed), (std::vector<int>{5490, 5500}));
            EXPECT_NE(editor.Game().ReadFile(c.pressed), pressedBefore);
            EXPECT_EQ(editor.Game().ReadFile(EditorRun::kLevel), fixtureBefore);
            EXPECT_EQ(DefaultDirectory(editor.Game()), c.pressed);
        } else {
            ASSERT_EQ(complaints.size(), 1u) << c.pressed;
            EXPECT_NE(complaints.front().find("WARNING BOX: The xml selected is not a valid level file!"),
                      std::string::npos);
            // The level is kept and saved where it was; the refused file is left as it was.
            EXPECT_EQ(editor.GridboxNumbers(EditorRun::kLevel), std::vector<int>{5480}) << c.pressed;
            EXPECT_EQ(editor.Game().ReadFile(c.pressed).find("Gridbox"), std::string::npos) << c.pressed;
            EXPECT_EQ(DefaultDirectory(editor.Game()), EditorRun::kLevel);
        }
    }
}

TEST(ResourceBrowserRun, AnImagePressedWithObjectsSelectedBecomesTheirTexture) {
    EditorRun editor;
    editor.WritePrefab("Block", 1, 1);
    editor.WriteLevel(BlockLevel({4840, 5480, 5490, 5500}));
    const std::string image = "Sprites/Browse/glow.png";
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 16 * 16; ++i) {
        pixels.insert(pixels.end(), {255, static_cast<std::uint8_t>(i), 40, 255});
    }
    WritePng((editor.Game().GameDir() / image).string(), 16, 16, pixels);
    PrepareListing(editor.Game());
    // A box from cell 5480 to cell 5500 (one column, rows 40 to 60) selects three of the four objects.
    const int browseFrame = kStart + 10;
    const int saveFrame = browseFrame + 3 * kPressGap;
    const std::vector<std::string> shot = {std::to_string(saveFrame) + " shot dropped.png"};
    const GameRun::Result result =
        editor.Run(EditorRun::Steps(BoxSelect(kStart, 5480, 5500), Browse(editor.Game(), image, browseFrame), shot,
                                    EditorRun::CtrlTap(saveFrame + 2, "S")));
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_TRUE(editor.Complaints().empty()) << editor.Complaints().front();
    const std::vector<std::pair<int, std::string>> expected = {
        {4840, "Sprites/props/crate.png"}, {5480, image}, {5490, image}, {5500, image}};
    EXPECT_EQ(Textures(editor, EditorRun::kLevel), expected);
}
