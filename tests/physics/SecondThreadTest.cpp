/*
 * Checks a helper that runs one task on the calling thread and another on a worker, and returns
 * when both are done. The same object is used for many calls in a row, so the tests also cover
 * waking the worker again and leaving nothing behind from an earlier call. Exceptions from either
 * task must come out on the calling thread.
 */
#include "physics/SecondThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

TEST(SecondThread, RunsTheSecondTaskOnAnotherThreadAndReturnsWhenBothAreDone)
{
    SecondThread second;
    const std::thread::id caller = std::this_thread::get_id();
    // Step after step, and again after the worker has gone to sleep between two calls.
    for (const int pauseMs : {0, 0, 0, 50, 0, 50}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        std::thread::id ranOn;
        // A plain bool is enough although the worker writes it: RunBoth must order that write
        // before its return.
        bool secondDone = false;
        bool callerDone = false;
        second.RunBoth([&] { callerDone = true; },
                       [&] {
                           // The delay lets the caller's task finish first, so a return that did
                           // not wait would find secondDone still false.
                           std::this_thread::sleep_for(std::chrono::milliseconds(5));
                           ranOn = std::this_thread::get_id();
                           secondDone = true;
                       });
        EXPECT_TRUE(callerDone);
        EXPECT_TRUE(secondDone) << "returned before the second task finished";
        EXPECT_NE(ranOn, caller);
    }
}

TEST(SecondThread, LosesNoTaskOverManyCalls)
{
    SecondThread second;
    std::atomic<int> onSecond{0};
    int onCaller = 0;
    // Tasks this short make a lost wake-up likely to show, either as a hang or as a count below
    // 5000.
    for (int i = 0; i < 5000; ++i)
        second.RunBoth([&] { ++onCaller; }, [&] { onSecond.fetch_add(1, std::memory_order_relaxed); });
    EXPECT_EQ(onCaller, 5000);
    EXPECT_EQ(onSecond.load(), 5000);
}

TEST(SecondThread, HandsOverExceptionsAfterBothFinish)
{
    struct Case {
        const char* name;
        bool callerThrows;
        bool secondThrows;
        const char* expected; // the message that reaches the caller
    };
    const Case cases[] = {
        {"caller", true, false, "caller"},
        {"second", false, true, "second"},
        {"both: the caller's wins", true, true, "caller"},
    };
    SecondThread second;
    for (const Case& c : cases) {
        bool secondFinished = false;
        std::string caught;
        try {
            // The second task captures locals by reference. If the caller's exception left RunBoth
            // before the worker was done, the worker would write to a stack frame being unwound,
            // hence the check of secondFinished in each case.
            second.RunBoth(
                [&] {
                    if (c.callerThrows)
                        throw std::runtime_error("caller");
                },
                [&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    secondFinished = true;
                    if (c.secondThrows)
                        throw std::runtime_error("second");
                });
        } catch (const std::runtime_error& error) {
            caught = error.what();
        }
        EXPECT_EQ(caught, c.expected) << c.name;
        EXPECT_TRUE(secondFinished) << c.name;
    }
    // The worker goes on after a task threw.
    bool ran = false;
    // The case before this one threw on both threads. A worker exception kept from it would come
    // out of this call and fail the test.
    second.RunBoth([] {}, [&] { ran = true; });
    EXPECT_TRUE(ran);
}
