/*
 * Tests how ConfigData loads, saves and applies settings, using files in scratch folders. The
 * shipped Config.xml is the reference for both layout and defaults, so changing a default value
 * means changing that file and the numbers here together. A recurring rule is that Save needs an
 * earlier successful Load: after broken XML, or with no Load at all, it returns false and leaves
 * the file alone. A missing or empty file is stricter still and ends the process, which the last
 * test observes from a child process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestPaths.h"
#include "core/ConfigData.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "support/TextFile.h"

namespace {

namespace fs = std::filesystem;

// Replaces the first occurrence only. If the text is absent, the failure is recorded and the text
// comes back unchanged, so the caller's comparison still runs.
std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class ConfigFile : public ::testing::Test {
protected:
    std::string ShippedConfig() const { return ReadTextFile(fs::path(SourceDir()) / "game/SaveFile/Config.xml"); }

    ScratchFolder folder_;
    // Built from folder_, so it must stay declared after it: members are initialised in
    // declaration order.
    fs::path path_ = folder_.Path() / "SaveFile" / "Config.xml";
};

TEST_F(ConfigFile, OneKeyComesBackWithEveryKeyInTheShippedLayout) {
    WriteTextFile(path_, "<Root><Config><ints><WindowWidth>1024</WindowWidth></ints></Config></Root>");
    ConfigData config(path_.string());
    config.Load();
    EXPECT_EQ(config.windowWidth, 1024);
    EXPECT_EQ(config.windowHeight, 800);
    EXPECT_TRUE(config.privateMembers.showHistory);
    ASSERT_TRUE(config.Save());
    // The input held one key, yet the saved file must equal the shipped one byte for byte apart
    // from the width. The check below shows that no temporary file stays behind.
    EXPECT_EQ(ReadTextFile(path_), ReplaceOnce(ShippedConfig(), ">1366<", ">1024<"));
    EXPECT_FALSE(fs::exists(path_.string() + ".tmp"));
}

TEST_F(ConfigFile, ShippedFileHoldsTheDefaults) {
    WriteTextFile(path_, ShippedConfig());
    ConfigData config(path_.string());
    LogCapture log;
    config.Load();
    // An empty log means that every key and value in the shipped file was recognised.
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_TRUE(config.Save());
    EXPECT_EQ(ReadTextFile(path_), ShippedConfig());
}

TEST_F(ConfigFile, SaveWritesSavedCopiesAndTheEditorWindowsAsTheyAre) {
    WriteTextFile(path_, ShippedConfig());
    ConfigData config(path_.string());
    config.Load();
    // Save writes the copy kept from the file, so 1366 is expected below and not 640.
    config.windowWidth = 640;                   // the window's live size is not saved
    config.privateMembers.showConsole = true;   // the editor's open windows are
    ASSERT_TRUE(config.Save());
    const std::string saved = ReadTextFile(path_);
    EXPECT_NE(saved.find("<WindowWidth>1366</WindowWidth>"), std::string::npos);
    EXPECT_NE(saved.find("<ShowConsole>true</ShowConsole>"), std::string::npos);
}

TEST_F(ConfigFile, LeadingDeclarationOrCommentDoesNotHideTheConfiguration) {
    // These stand before the root element, so a loader that takes the first node as the root would
    // miss the settings. The last prefix has several such nodes in a row.
    const char* prefixes[] = {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "<!-- my settings -->\n",
                              "<?xml version=\"1.0\"?><!-- a --><!-- b -->"};
    for (const char* prefix : prefixes) {
        WriteTextFile(path_, std::string(prefix) +
                             "<Root><Config><ints><FadeSpeed>90</FadeSpeed></ints>"
                             "<PrivateMembers><bools><ShowConsole>true</ShowConsole></bools></PrivateMembers>"
                             "</Config></Root>");
        ConfigData config(path_.string());
        LogCapture log;
        config.Load();
        EXPECT_EQ(config.fadeSpeed, 90) << prefix;
        EXPECT_TRUE(config.privateMembers.showConsole) << prefix;
        EXPECT_TRUE(log.Lines().empty()) << prefix;
    }
}

// Each bad entry costs only itself: WindowHeight, CameraSpeed and ShowHistory still take their
// values from the same file. Flags accept "0" but not "True".
TEST_F(ConfigFile, UnknownKeysAndUnreadableValuesAreLoggedAndKeepDefaults) {
    WriteTextFile(path_,
              "<Root><Config>"
              "<ints><WindowWidth>wide</WindowWidth><Volume>3</Volume><WindowHeight>720</WindowHeight></ints>"
              "<bools><FullScreen>True</FullScreen></bools>"
              "<floats><CameraSpeed>0.5</CameraSpeed></floats>"
              "<flaots><Fadeout>1</Fadeout></flaots>"
              "<PrivateMembers><bools><ShowHistory>0</ShowHistory><Extra>1</Extra></bools></PrivateMembers>"
              "</Config></Root>");
    ConfigData config(path_.string());
    LogCapture log;
    config.Load();
    EXPECT_EQ(config.windowWidth, 1366);
    EXPECT_EQ(config.windowHeight, 720);
    EXPECT_FALSE(config.fullScreen);
    EXPECT_FLOAT_EQ(config.cameraSpeed, 0.5f);
    // The value sits in a group with an unknown name, so Fadeout keeps its default of 0.6.
    EXPECT_FLOAT_EQ(config.fadeout, 0.6f);
    EXPECT_FALSE(config.privateMembers.showHistory);
    const std::string file = "WARNING:: Config file " + path_.string() + ": ";
    // The whole list is compared, order included. The FullScreen line comes first although ints
    // precede bools in the file, and an unreadable value is reported before an unknown key of the
    // same group.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               file + "key \"bools/FullScreen\" (\"True\") does not read: value kept\n",
                               file + "key \"ints/WindowWidth\" (\"wide\") does not read: value kept\n",
                               file + "key \"ints/Volume\" (\"3\") names no field: ignored\n",
                               file + "element \"flaots\" is no field group: ignored\n",
                               file + "key \"bools/Extra\" (\"1\") names no field: ignored\n",
                           }));
    // Unreadable values do not block saving, unlike broken XML; the default replaces "wide" in the
    // file.
    ASSERT_TRUE(config.Save());
    EXPECT_NE(ReadTextFile(path_).find("<WindowWidth>1366</WindowWidth>"), std::string::npos);
}

TEST_F(ConfigFile, BrokenXmlKeepsDefaultsAndIsNeverOverwritten) {
    // WindowWidth is closed by the wrong tag. Its 1024 comes before the fault, but nothing from
    // the file is used.
    const std::string broken = "<Root><Config><ints><WindowWidth>1024</ints></Config></Root>";
    WriteTextFile(path_, broken);
    ConfigData config(path_.string());
    LogCapture log;
    config.Load();
    EXPECT_EQ(config.windowWidth, 1366);
    EXPECT_FLOAT_EQ(config.cameraSpeed, 0.04f);
    const std::vector<std::string> errors = log.ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("is not well-formed: 14 (XML_ERROR_MISMATCHED_ELEMENT at line 1: XMLElement name=WindowWidth)"),
              std::string::npos)
        << errors[0];

    EXPECT_FALSE(config.Save());
    EXPECT_EQ(ReadTextFile(path_), broken);
    // The refused Save logs an error of its own after the single one from Load.
    EXPECT_NE(log.ErrorLines().back().find("it is not overwritten"), std::string::npos);
}

TEST_F(ConfigFile, RecordThatNeverReadItsFileDoesNotWriteIt) {
    WriteTextFile(path_, ShippedConfig());
    ConfigData config(path_.string());
    config.windowWidth = 1;
    // Neither the changed field nor Pull stands in for Load, so Save still refuses.
    config.Pull();
    EXPECT_FALSE(config.Save());
    EXPECT_EQ(ReadTextFile(path_), ShippedConfig());
}

TEST(ConfigApply, LiveKeysFollowTheirSavedCopiesAndFullScreenIsHandedOverOnce) {
    ConfigData config("unused.xml");
    EXPECT_EQ(config.Apply(), std::nullopt);  // defaults applied: nothing changes
    EXPECT_FLOAT_EQ(config.cameraSpeed, 0.04f);

    // Changes the live fields directly; Apply puts back their saved values, 0.04 and false.
    config.cameraSpeed = 1.0f;
    config.loadingScreen = true;
    EXPECT_EQ(config.Apply(), std::nullopt);
    EXPECT_FLOAT_EQ(config.cameraSpeed, 0.04f);
    EXPECT_FALSE(config.loadingScreen);

    // Full screen is changed through the toggle instead. The next Apply returns the new state, and
    // a second one returns nothing until the toggle is used again.
    config.ToggleFullScreen();
    EXPECT_EQ(config.Apply(), std::optional<bool>(true));
    EXPECT_TRUE(config.fullScreen);
    EXPECT_EQ(config.Apply(), std::nullopt);
    config.ToggleFullScreen();
    EXPECT_EQ(config.Apply(), std::optional<bool>(false));
}

// Without a usable file the configuration ends the process with the log written.
struct FatalCase {
    const char* fileText;  // null: no file at all
    // The two lines expected just before the closing line of the log, oldest first.
    const char* lastErrors[2];
};

TEST(ConfigStartUp, MissingOrEmptyFileEndsTheProcessWithTheLogWritten) {
    const FatalCase cases[] = {
        {nullptr,
         {"ERROR:: Error loading xml: 3 (XML_ERROR_FILE_NOT_FOUND: filename=SaveFile/Config.xml)",
          "ERROR:: Could not find Config file!"}},
        {"", {"ERROR:: XML no root", "ERROR:: Invalid Config file!"}},
        {"<!-- nothing else -->", {"ERROR:: XML no root", "ERROR:: Invalid Config file!"}},
    };
    for (const FatalCase& c : cases) {
        // A new folder per case, so each log holds the lines of its own run.
        const ScratchFolder scratch;
        const fs::path& folder = scratch.Path();
        if (c.fileText) {
            WriteTextFile(folder / "SaveFile/Config.xml", c.fileText);
        }
        // The block runs in a child process, so its chdir does not move the test itself. If Load
        // returns, the child exits with 0 instead of the expected 1 and the check fails.
        EXPECT_EXIT(
            {
                // Building the engine object (if no earlier test did) reads the same file first.
                if (chdir(folder.c_str()) == 0) {
                    ConfigData("SaveFile/Config.xml").Load();
                }
                std::exit(0);
            },
            ::testing::ExitedWithCode(1), "");
        const std::vector<std::string> lines = ReadLogFileLines(folder / "SaveFile/Log/logfile.txt");
        // Stops before the subtraction below, which would wrap around on a shorter list.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[lines.size() - 3], c.lastErrors[0]);
        EXPECT_EQ(lines[lines.size() - 2], c.lastErrors[1]);
        EXPECT_EQ(lines.back(), "=============== END LOGGING ===============");
    }
}

} // namespace
