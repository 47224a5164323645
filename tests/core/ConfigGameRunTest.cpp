#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestPaths.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "support/TextFile.h"

namespace {

namespace fs = std::filesystem;

// The game run headless in its own folder, holding only the configuration file (or none); it
// quits at once. Returns the exit status.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override { WriteTextFile(folder_ / "quit.txt", "0 quit\n"); }

    void WriteConfig(const std::string& text) const { WriteTextFile(ConfigPath(), text); }
    fs::path ConfigPath() const { return folder_ / "SaveFile/Config.xml"; }

    int Run() const {
        const pid_t child = fork();
        if (child == 0) {
            if (chdir(folder_.c_str()) == 0 && setenv("KESTRUNE_HEADLESS", "1", 1) == 0 &&
                setenv("KESTRUNE_SCRIPT", "quit.txt", 1) == 0 && freopen("run.log", "w", stdout) &&
                freopen("run.log", "a", stderr)) {
                const std::string binary = GameBinary();
                execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
            }
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> LogLines() const { return ReadLogFileLines(folder_ / "SaveFile/Log/logfile.txt"); }

    ScratchFolder scratch_;
    const fs::path& folder_ = scratch_.Path();
};

TEST_F(GameRun, WithoutConfigurationEndsWithExitOneAndTheReasonLast) {
    EXPECT_EQ(Run(), 1);
    const std::vector<std::string> lines = LogLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "ERROR:: Error loading xml: 3");
    EXPECT_EQ(lines[lines.size() - 2], "ERROR:: Could not find Config file!");
    EXPECT_FALSE(fs::exists(ConfigPath()));
}

TEST_F(GameRun, DeclarationAndCommentFirstKeepTheUsersValues) {
    WriteConfig("<?xml version=\"1.0\"?>\n<!-- mine -->\n"
                "<Root><Config><ints><FadeSpeed>90</FadeSpeed></ints></Config></Root>");
    EXPECT_EQ(Run(), 0);
    const std::string saved = ReadTextFile(ConfigPath());
    EXPECT_NE(saved.find("<FadeSpeed>90</FadeSpeed>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<ShowHistory>true</ShowHistory>"), std::string::npos) << saved;
}

TEST_F(GameRun, BrokenConfigurationRunsOnDefaultsAndStaysAsItWas) {
    const std::string broken = "<Root><Config><ints><FadeSpeed>90</ints></Config>";
    WriteConfig(broken);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(ReadTextFile(ConfigPath()), broken);
    const std::string log = ReadTextFile(folder_ / "SaveFile/Log/logfile.txt");
    EXPECT_NE(log.find("is not well-formed"), std::string::npos) << log;
    EXPECT_NE(log.find("was not read at start-up; it is not overwritten."), std::string::npos) << log;
}

} // namespace
