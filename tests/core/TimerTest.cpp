/*
 * Drives the two timers by hand with chosen time steps, so no real time passes. Timer calls a
 * stored callback when its elapsed time reaches the duration or the loop interval, while
 * IntervalTimer only accumulates time and is polled through Check(). The boundary differs: Timer
 * fires on equality, IntervalTimer needs more than its interval.
 */
#include "core/IntervalTimer.h"
#include "core/Timer.h"

#include <gtest/gtest.h>

#include <functional>

TEST(Timer, SingleRunFiresOnceAfterStartAndStops) {
    int calls = 0;
    Timer timer;
    timer.Set(2, [&] { ++calls; });
    // Time that passes before Start() does not count: after it, 1.5 is still too little for the
    // duration of 2.
    timer.Tick(3);
    EXPECT_EQ(calls, 0);
    timer.Start();
    timer.Tick(1.5f);
    EXPECT_EQ(calls, 0);
    timer.Tick(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer.IsRunning());
    timer.Resume();  // elapsed 2 is not below the duration
    EXPECT_FALSE(timer.IsRunning());
    timer.Start();
    timer.Tick(1.9f);
    EXPECT_EQ(calls, 1);
}

TEST(Timer, LoopUsesIntervalOrDurationAndDropsExcess) {
    struct Case {
        float loopInterval;
        float dt;
        int ticks;
        int expectedCalls;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 4, 4},  // fires every tick
        {0.0f, 0.5f, 8, 2},  // period is the duration (2)
        {1.0f, 0.7f, 4, 2},  // 1.4 fires and restarts from 0, not 0.4
    };
    for (const Case& c : cases) {
        int calls = 0;
        Timer timer;
        timer.SetLoopInterval(c.loopInterval);
        timer.Set(2, [&] { ++calls; });
        timer.StartLoop();
        for (int i = 0; i < c.ticks; ++i) {
            timer.Tick(c.dt);
        }
        EXPECT_EQ(calls, c.expectedCalls) << "interval " << c.loopInterval << " dt " << c.dt;
        EXPECT_TRUE(timer.IsRunning());
    }
}

TEST(Timer, CallbackStoppingTheLoopLeavesItStopped) {
    Timer timer;
    int calls = 0;
    timer.Set(1, [&] {
        ++calls;
        // The callback changes the timer while Tick() is still running; Tick() must not start the
        // loop again afterwards.
        timer.StopLoop();
    });
    timer.StartLoop();
    timer.Tick(1);
    timer.Tick(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.GetLoopInterval(), 0.0f);
}

TEST(Timer, PauseKeepsElapsedAndTriggerIgnoresStopped) {
    int calls = 0;
    Timer timer;
    timer.Set(1, [&] { ++calls; });
    timer.Start();
    timer.Tick(0.6f);
    timer.Pause();
    // Ignored while paused, so the elapsed time goes from 0.6 to 1.0 and the callback runs once.
    timer.Tick(5);
    timer.Resume();
    timer.Tick(0.4f);
    EXPECT_EQ(calls, 1);
    // The single run is over by now, yet Trigger() still calls the callback.
    timer.Trigger();
    EXPECT_EQ(calls, 2);
}

TEST(Timer, FiringWithoutCallbackThrows) {
    Timer timer;
    timer.Start();
    // Calling an empty std::function throws, and Tick() lets the exception through to its caller.
    EXPECT_THROW(timer.Tick(1), std::bad_function_call);
}

TEST(IntervalTimer, CheckIsStrictlyGreaterAndRestartsFromZero) {
    IntervalTimer timer(0.05f);
    timer.Add(0.05f);
    EXPECT_FALSE(timer.Check());
    timer.Add(0.001f);
    EXPECT_TRUE(timer.Check());
    EXPECT_FALSE(timer.Check());
    // With an interval of 0 a check still fails until some time has been added, since 0 is not
    // greater than 0.
    timer.Reset(0);
    EXPECT_FALSE(timer.Check());
    timer.Add(1e-6f);
    EXPECT_TRUE(timer.Check());
}
