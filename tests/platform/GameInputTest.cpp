/*
 * Starts the real game with an input script and judges it from outside, by exit status, output,
 * log and written files. A malformed script must end the run before a window appears, and a valid
 * one must drive the game to its regular close.
 */
#include "support/GameRun.h"
#include "support/PngImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool AnyLineContains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace

TEST(GameInput, MalformedScriptEndsWithTwoBeforeTheWindowOpens) {
    GameRun run;
    // The lower-case key name is on the third line, and the comment line counts towards that
    // number.
    const GameRun::Result result = run.Start({}, "0 down A\n# fine so far\n2 down a\n3 quit\n");
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.errors.find(":3: "), std::string::npos) << result.errors;
    EXPECT_EQ(result.output.find("Window"), std::string::npos) << result.output;
}

TEST(GameInput, ScriptedAltEnterSwitchesFullScreenAndShotsAreWritten) {
    GameRun run;
    const GameRun::Result result =
        run.Start({}, "0 shot first.png\n2 down LALT\n3 tap ENTER\n8 up LALT\n9 shot shots-missing/x.png\n10 quit\n");
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;

    const PngImage shot((run.GameDir() / "first.png").string());
    EXPECT_EQ(shot.Width(), 1600);
    EXPECT_EQ(shot.Height(), 900);
    const std::vector<std::string> log = run.LogLines();
    EXPECT_TRUE(AnyLineContains(log, "ERROR:: Cannot write screenshot shots-missing/x.png")) << result.output;
    EXPECT_TRUE(AnyLineContains(log, ":: W: ")) << result.output;
    EXPECT_TRUE(AnyLineContains(log, "SYSTEM:: Window Close")) << result.output;
    EXPECT_NE(run.ReadFile("SaveFile/Config.xml").find("<FullScreen>true</FullScreen>"), std::string::npos);
}
