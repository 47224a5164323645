/*
 * Checks the path helpers: first those that only rewrite text, then those that look at the disk.
 * The disk tests share a fixture that builds a small game folder in the temporary directory and
 * makes it the current directory, because the helpers take the current directory as the game
 * folder. Rejected paths are also checked through the history of the shared logger.
 */
#include "core/GameFolder.h"
#include "core/GamePath.h"
#include "core/Model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(GamePath, ResolveMendsWindowsSpellings) {
    const std::pair<std::string, std::string> cases[] = {
        {"Savefile/Prefabs/", "SaveFile/Prefabs/"},
        {"SaveFile\\AlphaLevels\\", "SaveFile/AlphaLevels/"},
        {"Savefile/EditorLayers.xml", "SaveFile/EditorLayers.xml"},
        {"Sprites//a///b.png", "Sprites/a/b.png"},
        {"SavefileX/a", "SavefileX/a"},
        {"Levels/Savefile/a", "Levels/Savefile/a"},
    };
    // Only a whole leading "Savefile" component is respelled: "SavefileX/a" and
    // "Levels/Savefile/a" come back unchanged. Backslashes become slashes and runs of slashes
    // shrink to one.
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(ResolveGamePath(input), expected) << input;
    }
}

TEST(GamePath, ExtensionsAndSlashes) {
    // The extension is cut at the dot even when that dot belongs to a folder name.
    EXPECT_EQ(GetExtension("Sprites/a.b/file"), ".b/file");
    EXPECT_EQ(GetExtension("Config"), "");
    EXPECT_EQ(EnsureXmlExtension("SaveFile/Config"), "SaveFile/Config.xml");
    EXPECT_EQ(EnsureXmlExtension("Level0.xml"), "Level0.xml");
    // The check for an existing extension respects case, so ".XML" does not count and ".xml" is
    // added after it.
    EXPECT_EQ(EnsureXmlExtension("Level0.XML"), "Level0.XML.xml");
    EXPECT_EQ(ToForwardSlashes("a\\b\\c"), "a/b/c");
}

TEST(GamePath, WideToPathIsBoundedAndTerminated) {
    const std::wstring longPath(300, L'a');
    // 300 characters go in and 260 come out: the rest is cut off without an error.
    EXPECT_EQ(WideToPath(longPath.c_str()), std::string(260, 'a'));
    EXPECT_EQ(WideToPath(L"SaveFile\\Level0.xml"), "SaveFile/Level0.xml");
}

// Gives each test a fresh folder tree and puts the former current directory back afterwards.
class GameFolderScratch : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("kestrune_paths_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "game" / "SaveFile" / "Levels");
        fs::create_directories(root_ / "outside");
        // Created out of order and with one capital, so that the listing test can tell sorting
        // from creation order.
        for (const char* name : {"b.xml", "a.xml", "C.xml"}) {
            std::ofstream(root_ / "game" / "SaveFile" / "Levels" / name) << "x";
        }
        // A link that lies inside the game folder but leads out of it. The path tests use it to
        // show that links are followed before a path is judged.
        fs::create_directory_symlink(root_ / "outside", root_ / "game" / "escape");
        fs::current_path(root_ / "game");
    }
    void TearDown() override {
        // Leave the tree before deleting it, since the current directory lies inside it.
        fs::current_path(previous_);
        fs::remove_all(root_);
    }

    fs::path previous_;
    fs::path root_;
};

TEST_F(GameFolderScratch, DataPathsMustStayInside) {
    // A file need not exist to count as inside, as new.xml shows. Climbing out with "..", an
    // absolute path elsewhere, the link and the empty path all count as outside.
    const std::pair<std::string, bool> cases[] = {
        {"SaveFile/Levels/a.xml", true}, {"Savefile\\Levels\\new.xml", true}, {"../outside/x", false},
        {"SaveFile/../../x", false},     {"/etc/passwd", false},              {"escape/x", false},
        {"", false},
    };
    for (const auto& [path, inside] : cases) {
        EXPECT_EQ(IsInsideGameFolder(path), inside) << path;
    }
}

TEST_F(GameFolderScratch, MakeRelativeComparesComponentsNotText) {
    const std::string game = fs::current_path().string();
    std::string inside = game + "/SaveFile/Levels/a.xml";
    // This form rewrites its argument in place.
    EXPECT_TRUE(MakeRelativeToGameFolder(inside));
    EXPECT_EQ(inside, "SaveFile/Levels/a.xml");

    std::string wide;
    EXPECT_TRUE(MakeRelativeToGameFolder(std::wstring(game.begin(), game.end()).append(L"\\SaveFile").c_str(), wide));
    EXPECT_EQ(wide, "SaveFile");

    const auto& history = Model::Instance()->GetLogger().GetHistory();
    // game + "X/file" begins with the same text as the game folder but names a sibling, so a plain
    // prefix comparison would wrongly accept it.
    for (std::string outside : {game + "/../outside/x", game + "X/file", game + "/escape/x", std::string("/tmp/a")}) {
        // The logger is shared by the whole process, so only the growth of its history is checked.
        const std::size_t before = history.size();
        EXPECT_FALSE(MakeRelativeToGameFolder(outside)) << outside;
        // A refused path is emptied, so a caller cannot go on using the outside path by accident.
        EXPECT_TRUE(outside.empty());
        ASSERT_EQ(history.size(), before + 1);
        EXPECT_NE(history.back().find("ERROR:: Cannot add from files outside of the game folder!\n"),
                  std::string::npos);
    }
}

TEST_F(GameFolderScratch, FixedBufferFormGivesTheRelativePathOrAnEmptyBuffer) {
    const std::string game = fs::current_path().string();
    const std::wstring wideGame(game.begin(), game.end());
    // The bytes right behind the buffer act as a guard: a write past kPathBufferSize would change
    // them.
    struct {
        char buffer[kPathBufferSize];
        char after[4];
    } out;
    // Filling everything with 'x' makes a missing terminator or a stray write show up.
    std::memset(&out, 'x', sizeof out);
    EXPECT_TRUE(MakeRelativeToGameFolder((wideGame + L"\\SaveFile\\Levels\\b.xml").c_str(), out.buffer));
    EXPECT_STREQ(out.buffer, "SaveFile/Levels/b.xml");
    EXPECT_FALSE(MakeRelativeToGameFolder(L"/tmp/elsewhere.xml", out.buffer));
    EXPECT_STREQ(out.buffer, "");
    EXPECT_EQ(std::string(out.after, sizeof out.after), "xxxx");
}

TEST_F(GameFolderScratch, ListingIsSortedAndMissingFolderIsEmpty) {
    // Sorting goes by character code, so the capital 'C' (67) comes before 'a' (97).
    EXPECT_EQ(ListFolder("Savefile/Levels/"), (std::vector<std::string>{"C.xml", "a.xml", "b.xml"}));
    EXPECT_TRUE(ListFolder("SaveFile/Missing/").empty());
}
