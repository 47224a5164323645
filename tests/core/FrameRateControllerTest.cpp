/*
 * Checks the frame clock in its two modes, chosen by the constructor argument: a fixed step that
 * does not wait, and real time with a minimum and a capped frame length. A frame is a StartFrame
 * and EndFrame pair, and the delta time is read after the pair.
 */
#include "core/FrameRateController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <regex>
#include <thread>

namespace {

// std::clock counts the processor time of the process, so time spent asleep adds next to nothing
// to it.
double ProcessCpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

} // namespace

TEST(FrameRateController, BeforeFirstFrameDtIsZeroAndFpsIsInfinite) {
    const FrameRateController clock(false);
    EXPECT_EQ(clock.GetDeltaTime(), 0.0f);
    EXPECT_EQ(clock.GetFPSText(), "inf FPS");
}

TEST(FrameRateController, FixedStepAdvancesExactlyOneSixtiethWithoutWaiting) {
    FrameRateController clock(true);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 120; ++i) {
        clock.StartFrame();
        clock.EndFrame();
        ASSERT_EQ(clock.GetDeltaTime(), 1.0f / 60.0f);
    }
    // Waiting for real would take 120 / 60 = 2 s, far over this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    // The inverse of a float 1/60 may land just beside 60, so either rounding of the text is
    // accepted.
    EXPECT_TRUE(std::regex_match(clock.GetFPSText(), std::regex(R"((59\.99999\d|60\.000000) FPS)")))
        << clock.GetFPSText();
}

TEST(FrameRateController, ShortFrameLastsOneSixtiethLongFrameIsCapped) {
    FrameRateController clock(false);
    clock.StartFrame();
    clock.EndFrame();
    EXPECT_GE(clock.GetDeltaTime(), 1.0f / 60.0f);
    // Below the cap: a loaded machine may oversleep, but a short frame is never a long one.
    EXPECT_LT(clock.GetDeltaTime(), 0.1f);

    clock.StartFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    clock.EndFrame();
    EXPECT_EQ(clock.GetDeltaTime(), 0.1f);
    // Only the delta time is capped at 0.1 s; the millisecond count still reports the real 250 ms
    // or more.
    EXPECT_GE(clock.GetFrameMilliseconds(), 250u);
}

TEST(FrameRateController, WaitSleepsInsteadOfHoldingTheCore) {
    FrameRateController clock(false);
    const double cpuStart = ProcessCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    for (int i = 0; i < 30; ++i) {
        clock.StartFrame();
        clock.EndFrame();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = ProcessCpuSeconds() - cpuStart;
    EXPECT_GE(wall, 30.0 / 60.0);
    // Over the minimum of 0.5 s this allows 0.125 s of processor time, which a busy wait would
    // exceed.
    EXPECT_LT(cpu, 0.25 * wall) << "cpu " << cpu << " s over " << wall << " s";
}

TEST(FrameRateController, PausedFlagDoesNotStopTheClock) {
    FrameRateController clock(true);
    clock.SetPaused(true);
    clock.StartFrame();
    clock.EndFrame();
    EXPECT_TRUE(clock.IsPaused());
    EXPECT_GT(clock.GetDeltaTime(), 0.0f);
}
