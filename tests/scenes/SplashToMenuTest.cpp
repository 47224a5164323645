/*
 * Plays the splash screen with scripted key taps and judges from the log whether the main menu was
 * reached. Each case gets its own GameRun, hence a new copy of the game folder, so its log and its
 * one statistics file hold nothing from another case.
 */
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {


// Searching backwards from position 0 can match only at the start, so a message with the prefix
// further in is not counted.
int Count(const std::vector<std::string>& messages, const std::string& prefix) {
    int count = 0;
    for (const std::string& message : messages) {
        count += message.rfind(prefix, 0) == 0 ? 1 : 0;
    }
    return count;
}

// With the error code a missing folder gives an empty list instead of an exception, and the size
// check in the test then reports it.
std::vector<std::filesystem::path> StatisticsFiles(const GameRun& run) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(run.GameDir() / "SaveFile/Log/Stats", error)) {
        files.push_back(entry.path());
    }
    return files;
}

const char* kNoVisits = "Level0.xml\n==========\n# of times Visited: 0\n# of times Restarted: 0\nTime Spent: \n\n\n"
                        "Level1.xml\n==========\n# of times Visited: 0\n# of times Restarted: 0\nTime Spent: \n\n\n"
                        "Level2.xml\n==========\n# of times Visited: 0\n# of times Restarted: 0\nTime Spent: \n\n\n"
                        "Level3.xml\n==========\n# of times Visited: 0\n# of times Restarted: 0\nTime Spent: \n\n\n\n";

} // namespace

// The three logos take 6 s each; the first cannot be skipped, the others can 0.5 s after they start.
TEST(SplashToMenu, LogosLeadToTheMainMenuByTimeOrBySkipping) {
    // Times are frames, 60 a second: three logos of 360 end at 1080, between the first two cases.
    // A tap at 100 hits the first logo and does nothing, so frame 700 is still in the second. Taps
    // at 400 and 440 each come over 30 frames after their logo began, so both skip.
    const struct {
        const char* script;
        int menus;
    } cases[] = {
        {"1050 quit\n", 0},
        {"1150 quit\n", 1},
        {"100 tap SPACE\n700 quit\n", 0},
        {"100 tap SPACE\n400 tap SPACE\n440 tap SPACE\n700 quit\n", 1},
    };
    for (const auto& c : cases) {
        GameRun run;
        const GameRun::Result result = run.Start({}, c.script);
        ASSERT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitStatus, 0) << result.errors;
        const std::vector<std::string> messages = run.LogMessages();
        // The main menu's scene logs its kind as a level scene and loads its five files.
        EXPECT_EQ(Count(messages, ":: IN-GAME scene"), c.menus) << c.script;
        EXPECT_EQ(Count(messages, "SYSTEM:: Loading Serializables elapsed: "), 5 * c.menus) << c.script;
        EXPECT_EQ(Count(messages, "ERROR:: "), 0) << c.script;
        const std::vector<std::filesystem::path> files = StatisticsFiles(run);
        // Must stop the test here, since files[0] is read next.
        ASSERT_EQ(files.size(), 1u) << c.script;
        EXPECT_TRUE(std::regex_match(files[0].filename().string(),
                                     std::regex(R"(stats_\d\d-\d\d-\d{4} \d{6}(_\d+)?\.txt)")));
        EXPECT_EQ(run.ReadFile("SaveFile/Log/Stats/" + files[0].filename().string()), kNoVisits);
    }
}
