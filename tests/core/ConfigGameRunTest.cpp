/*
 * Runs the whole game on a prepared Config.xml and judges it from outside, by exit status,
 * screenshot, saved file and log. Each script takes a screenshot at 20 and quits at 21, and the
 * files are read after the run has ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "NoticePixels.h"
#include "support/GameRun.h"

namespace {

TEST(ConfigGameRun, DeclarationAndCommentFirstKeepTheUsersValues) {
    GameRun run;
    run.WriteFile("SaveFile/Config.xml", "<?xml version=\"1.0\"?>\n<!-- mine -->\n"
                                         "<Root><Config><ints><FadeSpeed>90</FadeSpeed></ints></Config></Root>");
    const GameRun::Result result = run.Start({}, "20 shot splash.png\n21 quit\n");
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(NoticePixels(run, "splash.png"), 0) << "a file that was read needs no notice";
    const std::string saved = run.ReadFile("SaveFile/Config.xml");
    EXPECT_NE(saved.find("<FadeSpeed>90</FadeSpeed>"), std::string::npos) << saved;
    // ShowHistory was not in the input, so the game saved the full set of keys and not just the
    // one given.
    EXPECT_NE(saved.find("<ShowHistory>true</ShowHistory>"), std::string::npos) << saved;
}

// The player is told on screen, once, that the settings of this run will not be kept.
TEST(ConfigGameRun, BrokenConfigurationRunsOnDefaultsStaysAsItWasAndSaysSoOnScreen) {
    GameRun run;
    // Malformed twice: FadeSpeed is closed by the wrong tag and Root is left open.
    const std::string broken = "<Root><Config><ints><FadeSpeed>90</ints></Config>";
    run.WriteFile("SaveFile/Config.xml", broken);
    const GameRun::Result result = run.Start({}, "20 shot splash.png\n21 quit\n");
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_GT(NoticePixels(run, "splash.png"), 200) << "the notice is on screen";
    // The run must leave even a broken file byte for byte as it was, so the player can still
    // repair it.
    EXPECT_EQ(run.ReadFile("SaveFile/Config.xml"), broken);
    const std::string log = run.ReadFile("SaveFile/Log/logfile.txt");
    EXPECT_NE(log.find("is not well-formed"), std::string::npos) << log;
    EXPECT_NE(log.find("was not read at start-up; it is not overwritten."), std::string::npos) << log;
}

} // namespace
