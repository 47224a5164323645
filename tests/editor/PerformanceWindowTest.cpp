/*
 * Checks how PerformanceWindow::Sample turns summed timings into the figures shown. The caller
 * keeps adding to the buckets and the total; when the summed frame time enters a new whole second,
 * Sample puts the figures into the settings and sets the buckets and the total, both passed by
 * reference, back to zero.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/DebugSettings.h"
#include "core/TimingBuckets.h"
#include "editor/PerformanceWindow.h"

namespace {

TEST(PerformanceWindowSample, FiguresChangeOncePerWholeSecondOfFrameTime) {
    DebugSettings settings;
    TimingBuckets buckets;
    std::uint64_t total = 0;
    std::vector<int> sampledFrames;
    std::vector<float> sampledGfx;
    // Frames of 0.25 s: the sum enters seconds 1, 2 and 3 in frames 4, 8 and 12.
    for (int frame = 1; frame <= 13; ++frame) {
        buckets.gfx += static_cast<std::uint64_t>(frame);
        total += 250;
        PerformanceWindow::Sample(settings, buckets, total, 0.25f);
        // Each frame adds at least 1, so a zero here means that Sample has just taken the figures.
        if (buckets.gfx == 0) {
            sampledFrames.push_back(frame);
            sampledGfx.push_back(settings.gfxTime);
            EXPECT_EQ(total, 0u) << "frame " << frame;
        }
    }
    EXPECT_EQ(sampledFrames, (std::vector<int>{4, 8, 12}));
    // Sums since the previous sample: 1 to 4 give 10, 5 to 8 give 26, 9 to 12 give 42. Frame 13
    // starts a new sum that is not sampled.
    EXPECT_EQ(sampledGfx, (std::vector<float>{10.0f, 26.0f, 42.0f}));
    EXPECT_FLOAT_EQ(settings.idleTime, 1000.0f - 42.0f);
    EXPECT_FLOAT_EQ(settings.lastSample, 3.0f);
}

TEST(PerformanceWindowSample, IdleIsTheRestOfTheFrameTimeAndNeverNegative) {
    struct Case {
        std::uint64_t total;
        TimingBuckets buckets;
        float idle;
    };
    // Idle is the total less all five buckets: 1000 - 700 = 300. With 10 against 15, a plain
    // unsigned difference would wrap to a huge number, so 0 is expected.
    const Case cases[] = {
        {1000, {600, 0, 0, 0, 0}, 400.0f},
        {1000, {100, 200, 300, 50, 50}, 300.0f},
        {1000, {500, 300, 200, 0, 0}, 0.0f},
        // The buckets are timed on their own clock: their sum can pass the total.
        {10, {8, 4, 0, 0, 3}, 0.0f},
        {0, {0, 0, 0, 0, 1}, 0.0f},
    };
    for (const Case& c : cases) {
        DebugSettings settings;
        TimingBuckets buckets = c.buckets;
        std::uint64_t total = c.total;
        // A whole second in one call makes fresh settings sample at once.
        PerformanceWindow::Sample(settings, buckets, total, 1.0f);
        EXPECT_FLOAT_EQ(settings.idleTime, c.idle) << "total " << c.total;
        EXPECT_FLOAT_EQ(settings.gfxTime, static_cast<float>(c.buckets.gfx));
        EXPECT_FLOAT_EQ(settings.physicsTime, static_cast<float>(c.buckets.physics));
        EXPECT_EQ(buckets.input + buckets.logic + buckets.audio + buckets.physics + buckets.gfx, 0u);
    }
}

} // namespace
