/*
 * Runs the game as a separate process from start to end and judges it from outside: by its exit
 * status, its printed output and the files it leaves behind. Each run is set up through a GameRun:
 * files are changed or removed first, then Start plays a script of frame-numbered inputs, and only
 * after it returns are the log, reports or saved configuration read. The log checks share two
 * helpers, one for the frame of dated and marker lines, the other for finding a message by how it
 * begins. Comparing the positions that helper finds is how the tests prove the order of startup,
 * failure and shutdown.
 */
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {


// Gives the first line that begins with the prefix, or lines.size() when none does. Callers use
// that end value as "absent": less than size() means the message was logged, equal to size() means
// it was not. Searching backwards from position 0 can match only at the start of a line, so a
// prefix further inside a line does not count.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& prefix) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(prefix, 0) == 0) {
            return i;
        }
    }
    return lines.size();
}

// A log needs at least three lines here: date, start marker and end marker. The size check comes
// first because log[1] and back() are read after it; when it fails it leaves only this helper, and
// the calling test goes on.
void ExpectFramed(const std::vector<std::string>& log) {
    ASSERT_GE(log.size(), 3u);
    EXPECT_TRUE(std::regex_match(log[0], std::regex(R"(DATE: \d\d-\d\d-\d{4} \d\d:\d\d:\d\d)"))) << log[0];
    EXPECT_EQ(log[1], "=============== START LOGGING ===============");
    EXPECT_EQ(log.back(), "=============== END LOGGING ===============");
}

} // namespace

TEST(StartupShutdown, ScriptedQuitShutsDownWithTimedStartupLines) {
    GameRun run;
    const GameRun::Result result = run.Start({}, "5 quit\n");
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    const std::vector<std::string> log = run.LogLines();
    ExpectFramed(log);
    const std::vector<std::string> messages = GameRun::StampedMessages(log);
    // Carries the position of the last phase found, so that each phase must stand at or after the
    // one before it; the listed order is therefore part of the check.
    std::size_t previous = 0;
    for (const char* phase : {"Model Ctor elapsed: ", "ImGUI Init elapsed: ", "Game Manager Init elapsed: ",
                              "Audio Init elapsed: ", "Model Init elapsed: ", "System Init elapsed: "}) {
        const std::size_t at = IndexOf(messages, std::string("SYSTEM:: ") + phase);
        ASSERT_LT(at, messages.size()) << phase;
        EXPECT_GE(at, previous) << phase;
        EXPECT_TRUE(std::regex_match(messages[at], std::regex(".*: \\d+"))) << messages[at];
        previous = at;
    }
    EXPECT_LT(IndexOf(messages, "SYSTEM:: Window Close"), messages.size());
    EXPECT_NE(result.output.find("SYSTEM:: System Init elapsed: "), std::string::npos);
    EXPECT_TRUE(run.ReadFile("SaveFile/Log/TestVector2D.txt").empty());
}

TEST(StartupShutdown, MissingConfigurationEndsWithErrorsAndExitOne) {
    GameRun run;
    run.RemoveFile("SaveFile/Config.xml");
    const GameRun::Result result = run.Start({}, "5 quit\n", {true, 20, {}, {}});
    EXPECT_EQ(result.exitStatus, 1);
    const std::vector<std::string> log = run.LogLines();
    ExpectFramed(log);
    const std::vector<std::string> messages = GameRun::StampedMessages(log);
    // Guards the index below: with fewer than two messages the unsigned size() - 2 would wrap
    // round to a huge number.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2],
              "ERROR:: Error loading xml: 3 (XML_ERROR_FILE_NOT_FOUND: filename=SaveFile/Config.xml)");
    EXPECT_EQ(messages.back(), "ERROR:: Could not find Config file!");
    // The end value means that this line is absent: the run gave up before the model's
    // construction was reported.
    EXPECT_EQ(IndexOf(messages, "SYSTEM:: Model Ctor elapsed: "), messages.size());
}

TEST(StartupShutdown, SelfTestReportsPassEveryCheck) {
    GameRun run;
    const GameRun::Result result = run.Start({"--selftest"}, "2 quit\n");
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    const struct {
        const char* file;
        std::size_t checks;
    } reports[] = {{"SaveFile/Log/TestVector2D.txt", 18}, {"SaveFile/Log/TestMatrices.txt", 14}};
    for (const auto& report : reports) {
        std::istringstream text(run.ReadFile(report.file));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        ExpectFramed(lines);
        ASSERT_EQ(lines.size(), report.checks + 3) << report.file;
        for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
            EXPECT_TRUE(std::regex_match(lines[i], std::regex("(Mtx33|Vec2).*: \t+Pass"))) << lines[i];
        }
    }
    const std::string states = run.ReadFile("SaveFile/Log/TestGameStates.txt");
    // The line breaks inside the searched text make the two entries direct neighbours, in this
    // order.
    EXPECT_NE(states.find("System Initialized\nLevel1::Level1 Construction\n"), std::string::npos);
    EXPECT_NE(states.find("Level2::Cleanup\nSystem End\n"), std::string::npos);
    const std::vector<std::string> messages = run.LogMessages();
    EXPECT_GT(IndexOf(messages, "SYSTEM:: UNIT TESTING FOR ENGINE"), IndexOf(messages, "SYSTEM:: Window Close"));
}

TEST(StartupShutdown, UnknownArgumentPrintsUsageAndExitsTwo) {
    GameRun run;
    // The first argument is one the usage line lists, so it is the second that gets the whole
    // command line refused, before anything is written to the log file.
    const GameRun::Result result = run.Start({"--editor", "--fast"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.errors, "usage: kestrune [--editor] [--selftest]\n");
    EXPECT_TRUE(run.ReadFile("SaveFile/Log/logfile.txt").empty());
}

// Each case compares the setting saved at exit. One Enter during a held Alt turns it to true; two
// Enters during a single hold turn it on and off again, ending at false; Enter without Alt leaves
// it at false.
TEST(StartupShutdown, AltEnterTogglesFullScreenOncePerRelease) {
    const struct {
        const char* script;
        const char* saved;
    } cases[] = {
        {"2 down LALT\n3 tap ENTER\n8 up LALT\n12 quit\n", "<FullScreen>true</FullScreen>"},
        {"2 down LALT\n3 tap ENTER\n6 tap ENTER\n10 up LALT\n14 quit\n", "<FullScreen>false</FullScreen>"},
        {"3 tap ENTER\n8 quit\n", "<FullScreen>false</FullScreen>"},
    };
    for (const auto& c : cases) {
        GameRun run;
        const GameRun::Result result = run.Start({}, c.script);
        EXPECT_EQ(result.exitStatus, 0) << result.errors;
        EXPECT_NE(run.ReadFile("SaveFile/Config.xml").find(c.saved), std::string::npos) << c.script;
    }
}


// The log reaches its file as lines are logged: a run killed outright (nothing of the program runs
// after SIGKILL) still leaves its own log, framed as far as it got, in place of the last run's.
TEST(StartupShutdown, AKilledRunLeavesTheLogOfThatRun) {
    GameRun run;
    run.WriteFile("SaveFile/Log/logfile.txt", "the log of an earlier run\n");
    GameRun::Options options;
    options.timeoutSeconds = 120;
    // The shell takes the word after its script as $0, here the game's program, and starts it in
    // the background. It then polls the log until startup has been reported, kills the game and
    // waits for it. The earlier log planted above lacks the awaited text, so it cannot end the
    // polling too soon; the loop has no limit of its own, which leaves that to the timeout.
    options.wrapper = {"/bin/sh", "-c",
                       "\"$0\" & game=$!; "
                       "until grep -q 'System Init elapsed' SaveFile/Log/logfile.txt 2>/dev/null; do sleep 0.05; done; "
                       "kill -9 $game; wait $game"};
    const GameRun::Result result = run.Start({}, "", options);
    ASSERT_FALSE(result.timedOut);
    // A shell reports a child ended by a signal as 128 plus the signal's number, so SIGKILL gives
    // 137, handed on by the final wait.
    EXPECT_EQ(result.exitStatus, 128 + 9);
    const std::vector<std::string> log = run.LogLines();
    ASSERT_GE(log.size(), 3u);
    EXPECT_TRUE(std::regex_match(log[0], std::regex(R"(DATE: \d\d-\d\d-\d{4} \d\d:\d\d:\d\d)"))) << log[0];
    EXPECT_EQ(log[1], "=============== START LOGGING ===============");
    EXPECT_NE(log.back(), "=============== END LOGGING ===============");
    const std::vector<std::string> messages = GameRun::StampedMessages(log);
    EXPECT_LT(IndexOf(messages, "SYSTEM:: Model Ctor elapsed: "), IndexOf(messages, "SYSTEM:: System Init elapsed: "));
    // Needed beside the comparison above, which would also hold if the second message were
    // missing, since its position would then be messages.size().
    EXPECT_LT(IndexOf(messages, "SYSTEM:: System Init elapsed: "), messages.size());
    EXPECT_EQ(run.ReadFile("SaveFile/Log/logfile.txt").find("earlier run"), std::string::npos);
}

// The first scene has none before it to go back to: a main menu cut short shows a warning box (its
// headless log line) and the game ends with status 1 after a normal shutdown.
TEST(StartupShutdown, AMainMenuThatCannotBeShownEndsTheGameWithAWarningAndStatusOne) {
    GameRun run;
    // Keeps the first 3000 characters, so the XML breaks off midway; the scene file has to be
    // longer than that for the cut to do anything.
    run.WriteFile("SaveFile/MainMenu.xml", run.ReadFile("SaveFile/MainMenu.xml").substr(0, 3000));
    const GameRun::Result result =
        run.Start({}, "380 tap SPACE\n440 tap SPACE\n500 tap SPACE\n560 tap SPACE\n3000 quit\n");
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 1) << result.errors;
    const std::vector<std::string> log = run.LogLines();
    ExpectFramed(log);
    const std::vector<std::string> messages = GameRun::StampedMessages(log);
    const std::size_t parse = IndexOf(messages, "ERROR:: Error loading xml(SaveFile/MainMenu.xml): ");
    ASSERT_LT(parse, messages.size());
    EXPECT_NE(messages[parse].find(" at line "), std::string::npos) << messages[parse];
    EXPECT_GT(IndexOf(messages, ":: WARNING BOX: Scene file \"SaveFile/MainMenu.xml\" could not be shown: the game "
                                "cannot go on."),
              parse);
    EXPECT_LT(IndexOf(messages, ":: WARNING BOX: "), messages.size());
    EXPECT_EQ(IndexOf(messages, "SYSTEM:: Window Close"), messages.size()) << "the game ended before the quit";
}
