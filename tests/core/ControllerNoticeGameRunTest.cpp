/*
 * Drives one scripted game run and judges it afterwards by its exit status, its screenshots and
 * its log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NoticePixels.h"
#include "support/GameRun.h"

namespace {

int Count(const std::vector<std::string>& messages, const std::string& message) {
    return static_cast<int>(std::count(messages.begin(), messages.end(), message));
}

// Plugging the controller in and taking it out again each show a notice on screen and log it once.
TEST(ControllerNoticeGameRun, PluggingAndUnpluggingTheControllerEachShowANotice) {
    GameRun run;
    // The shot at 300 falls before the unplugging at 310. It shows the first notice has gone, so
    // the pixels in removed.png can only come from the second one.
    const GameRun::Result result =
        run.Start({}, "10 shot before.png\n20 pad on\n30 shot plugged.png\n"
                      "300 shot gone.png\n310 pad off\n320 shot removed.png\n321 quit\n");
    // Fatal on purpose: the screenshots and log of a run that was cut short would give misleading
    // failures below.
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(NoticePixels(run, "before.png"), 0);
    EXPECT_GT(NoticePixels(run, "plugged.png"), 200);
    EXPECT_EQ(NoticePixels(run, "gone.png"), 0) << "the notice slid off the screen";
    EXPECT_GT(NoticePixels(run, "removed.png"), 200);
    const std::vector<std::string> messages = run.LogMessages();
    EXPECT_EQ(Count(messages, "SYSTEM:: A controller has been plugged in!"), 1);
    EXPECT_EQ(Count(messages, "SYSTEM:: A controller has been removed!"), 1);
}

} // namespace
