/*
 * Tests the base state machine through a small derived one: its state table, the watchdog on time
 * spent in a state, one-shot timers and the debug label. Time moves only through Update, which
 * ticks the timers before the watchdog adds to the state's time and calls Reset once the timeout
 * is passed. Tests not about the watchdog set a timeout of 100 so that it stays quiet. The debug
 * switch lives in the Model singleton, which outlasts a test, so the label fixture turns it off
 * before and after.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ai/SkeletonAI.h"
#include "core/Model.h"
#include "core/ScreenMapping.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "render/TextEntry.h"
#include "support/LogCapture.h"
#include "support/RenderFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Three states listed out of id order; Reset counts its calls and may run extra work.
class Machine : public SkeletonAI {
public:
    // The ids run from 0 without gaps, so once the table is sorted a state's id is also its index
    // in States().
    enum State { Walk = 0, Wait, Chase };

    Machine() {
        SetStates(EnumTable({{Chase, "Chase"}, {Walk, "Walk"}, {Wait, "Wait"}}));
    }

    void Reset() override {
        ++resets;
        // Calling an empty std::function throws, and most tests set no hook.
        if (onReset)
            onReset();
    }

    using SkeletonAI::SetCurrentState;
    using SkeletonAI::SetTimeout;

    int resets = 0;
    std::function<void()> onReset;
};

TEST(SkeletonAITest, StatesFollowAscendingIdsAndAllTimeOutFromState0) {
    Machine machine;
    ASSERT_EQ(machine.States().size(), 3u);
    const std::vector<std::string> names{"Walk", "Wait", "Chase"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(machine.States()[i].name, names[i]);
        EXPECT_TRUE(machine.States()[i].timesOut);
    }
    EXPECT_EQ(machine.CurrentState(), Machine::Walk);
    EXPECT_EQ(machine.CurrentStateName(), "Walk");
    EXPECT_EQ(machine.Timeout(), 0.0f);
    EXPECT_EQ(machine.Label(), nullptr) << "no renderer, no label";
}

// With the default timeout of 0, a single frame of 1/60 s is already past it, so each update
// resets and the time returns to 0.
TEST(SkeletonAITest, ZeroTimeoutResetsAtEveryUpdateOfATimedState) {
    Machine machine;
    for (int frame = 1; frame <= 3; ++frame) {
        machine.Update(kFrame, Vector2D());
        EXPECT_EQ(machine.resets, frame);
        EXPECT_EQ(machine.TimeInState(), 0.0f);
    }
}

TEST(SkeletonAITest, WatchdogResetsOnlyOnceTheTimeoutIsExceeded) {
    Machine machine;
    machine.SetTimeout(0.5f);
    // Quarters and eighths are exact in binary, so the sum is exactly 0.5. The watchdog needs more
    // than that, and 0.625 is the first value past it.
    machine.Update(0.25f, Vector2D());
    machine.Update(0.25f, Vector2D());
    EXPECT_EQ(machine.resets, 0) << "exactly the timeout is not past it";
    EXPECT_FLOAT_EQ(machine.TimeInState(), 0.5f);
    machine.Update(0.125f, Vector2D());
    EXPECT_EQ(machine.resets, 1);
    EXPECT_EQ(machine.TimeInState(), 0.0f);
    machine.Update(0.25f, Vector2D());
    EXPECT_EQ(machine.resets, 1);
    // Counting restarts from 0 after the reset; the 0.125 s of overshoot is not carried over.
    EXPECT_FLOAT_EQ(machine.TimeInState(), 0.25f);
}

TEST(SkeletonAITest, AStateWithoutTimeoutKeepsItsTimeAsItWas) {
    Machine machine;
    machine.SetTimeout(1.0f);
    machine.DisableStateTimeout("Wait");
    machine.Update(0.5f, Vector2D());
    // Changing the state does not clear the time: the 0.5 s spent in Walk is kept, and the 50 s in
    // Wait add nothing to it.
    machine.SetCurrentState(Machine::Wait);
    for (int frame = 0; frame < 100; ++frame)
        machine.Update(0.5f, Vector2D());
    EXPECT_EQ(machine.resets, 0);
    EXPECT_FLOAT_EQ(machine.TimeInState(), 0.5f);
    EXPECT_FALSE(machine.States()[Machine::Wait].timesOut);
    EXPECT_TRUE(machine.States()[Machine::Walk].timesOut);
    EXPECT_TRUE(machine.States()[Machine::Chase].timesOut);
    machine.SetCurrentState(Machine::Chase);
    // 0.5 kept + 0.75 = 1.25 s, past the timeout of 1. The 0.75 s alone would not reset.
    machine.Update(0.75f, Vector2D());
    EXPECT_EQ(machine.resets, 1) << "the kept time counts on in the next timed state";
}

TEST(SkeletonAITest, UnknownStateNamesLogAndChangeNothing) {
    // Names must match whole and in case: these differ by a capital, a missing letter or a
    // trailing blank, or are empty.
    const std::vector<std::string> unknown{"wait", "WAIT", "Wai", "Wait ", ""};
    for (const std::string& name : unknown) {
        Machine machine;
        LogCapture log;
        machine.DisableStateTimeout(name);
        EXPECT_EQ(log.ErrorLines(), std::vector<std::string>{"ERROR:: No such enum string!\n"}) << name;
        for (const AIStateEntry& state : machine.States())
            EXPECT_TRUE(state.timesOut) << name;
    }
}

TEST(SkeletonAITest, OneShotTimersFireOnceInListOrderAndOnlyStoppedOnesGo) {
    Machine machine;
    machine.SetTimeout(100.0f);
    std::vector<std::string> fired;
    machine.AddOneShotTimer(0.5f, [&] { fired.push_back("a"); });
    machine.AddOneShotTimer(0.2f, [&] { fired.push_back("b"); });
    machine.AddOneShotTimer(0.5f, [&] { fired.push_back("c"); });
    machine.AddOneShotTimer(0.9f, [&] { fired.push_back("d"); });
    machine.AddOneShotTimer(0.7f, [&] { fired.push_back("e"); });
    EXPECT_EQ(machine.OneShotTimerCount(), 5u);

    machine.Update(0.25f, Vector2D());
    EXPECT_EQ(fired, std::vector<std::string>{"b"});
    EXPECT_EQ(machine.OneShotTimerCount(), 4u);

    // Exactly 0.5 s have passed, and that is enough: a timer fires when its time is reached,
    // whereas the watchdog waits until it is exceeded.
    machine.Update(0.25f, Vector2D());
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(machine.OneShotTimerCount(), 2u);

    // The survivors were moved around by the removal; each still ticks once per update.
    machine.Update(0.25f, Vector2D());
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "a", "c", "e"}));
    // 0.875 s in all, still short of the 0.9 of "d". The next update makes 0.9375, so a tick
    // missed or counted twice after the removals would show here.
    machine.Update(0.125f, Vector2D());
    EXPECT_EQ(fired.size(), 4u);
    machine.Update(0.0625f, Vector2D());
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "a", "c", "e", "d"}));
    EXPECT_EQ(machine.OneShotTimerCount(), 0u);

    machine.Update(10.0f, Vector2D());
    EXPECT_EQ(fired.size(), 5u);
}

TEST(SkeletonAITest, ATimerAddedBetweenUpdatesFirstTicksInTheNextUpdate) {
    Machine machine;
    machine.SetTimeout(100.0f);
    int fired = 0;
    machine.Update(kFrame, Vector2D());
    machine.AddOneShotTimer(kFrame, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    // The frame before the timer was added does not count towards it; one full frame afterwards
    // fires it.
    machine.Update(kFrame, Vector2D());
    EXPECT_EQ(fired, 1);
}

TEST(SkeletonAITest, TimerCallbacksChangeTheStateBeforeTheWatchdogLooks) {
    Machine machine;
    machine.SetTimeout(0.1f);
    machine.DisableStateTimeout("Wait");
    machine.AddOneShotTimer(0.2f, [&] { machine.SetCurrentState(Machine::Wait); });
    machine.Update(0.05f, Vector2D());
    EXPECT_FLOAT_EQ(machine.TimeInState(), 0.05f);
    // The timer has 0.25 s behind it and moves the machine to Wait, which has no timeout. Were the
    // watchdog to run first, Walk would stand at 0.25 s, past 0.1, and reset.
    machine.Update(0.2f, Vector2D());
    EXPECT_EQ(machine.resets, 0) << "Walk was left before its time was counted";
    EXPECT_EQ(machine.CurrentState(), Machine::Wait);
}

TEST(SkeletonAITest, ResetMayChangeTheStateAndTheTimeStillClears) {
    Machine machine;
    machine.SetTimeout(0.1f);
    // SetCurrentState keeps the time, so the 0 checked below comes from the update clearing it
    // around Reset, whatever state Reset chose.
    machine.onReset = [&] { machine.SetCurrentState(Machine::Chase); };
    machine.Update(0.2f, Vector2D());
    EXPECT_EQ(machine.resets, 1);
    EXPECT_EQ(machine.CurrentState(), Machine::Chase);
    EXPECT_EQ(machine.TimeInState(), 0.0f);
    machine.ResetStateTime();
    EXPECT_EQ(machine.TimeInState(), 0.0f);
}

// The label needs a renderer and its font.
class SkeletonAILabelTest : public ::testing::Test {
protected:
    SkeletonAILabelTest() : graphics(scene.host) { Model::Instance()->GetDebugSettings().aiInfo = false; }
    ~SkeletonAILabelTest() override {
        // The camera is a local of the test body and is already gone when this runs, so the
        // renderer must not keep pointing at it.
        graphics.SetCamera(nullptr);
        Model::Instance()->GetDebugSettings().aiInfo = false;
    }

    // Declared before graphics, which is built from its host: members are constructed in this
    // order and destroyed in reverse.
    RenderScene scene;
    Graphics graphics;
};

TEST_F(SkeletonAILabelTest, LabelShowsTheStateOnlyWhileAIInfoIsOn) {
    Camera camera;
    camera.position = Vector2D(4.0f, 1.0f);
    camera.zoom = 2.0f;
    graphics.SetCamera(&camera);
    // As a local, the machine is destroyed before the fixture's graphics, so its label goes while
    // the renderer still exists.
    auto machine = std::make_unique<Machine>();
    machine->SetTimeout(100.0f);
    const TextEntry* label = machine->Label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "hello");
    EXPECT_EQ(label->x, 9999.0f);
    EXPECT_EQ(label->y, 9999.0f);
    EXPECT_FLOAT_EQ(label->scale, 0.1f);

    machine->Update(kFrame, Vector2D(5.0f, 2.0f));
    EXPECT_EQ(label->text, "hello") << "AI info off";
    // With the switch off, an update only parks the label at 999, 999 and leaves its text alone.
    EXPECT_EQ(label->x, 999.0f);
    EXPECT_EQ(label->y, 999.0f);

    Model::Instance()->GetDebugSettings().aiInfo = true;
    machine->SetCurrentState(Machine::Chase);
    const Vector2D position(5.0f, 2.0f);
    machine->Update(kFrame, position);
    // The expected place is worked out from the same camera centre, zoom and window size, so the
    // label must follow the world position passed to Update.
    CameraView view{camera.ViewCentre(), camera.zoom};
    const Vector2D expected = WorldToPixel(position, &view, scene.host.windowSize);
    EXPECT_EQ(label->text, "Chase");
    EXPECT_FLOAT_EQ(label->x, expected.x);
    EXPECT_FLOAT_EQ(label->y, expected.y);
    EXPECT_FLOAT_EQ(label->scale, 0.2f);
    EXPECT_EQ(label->color.g, 255);
    EXPECT_EQ(label->color.r, 0);
    EXPECT_EQ(label->color.a, 255);

    Model::Instance()->GetDebugSettings().aiInfo = false;
    machine->SetCurrentState(Machine::Wait);
    machine->Update(kFrame, position);
    EXPECT_EQ(label->text, "Chase") << "the last shown name stays";
    EXPECT_EQ(label->x, 999.0f);
    EXPECT_EQ(label->y, 999.0f);
}

TEST_F(SkeletonAILabelTest, EachMachineHasItsOwnLabelAndRemovesIt) {
    auto first = std::make_unique<Machine>();
    auto second = std::make_unique<Machine>();
    ASSERT_NE(first->Label(), nullptr);
    EXPECT_NE(first->Label(), second->Label());
    Model::Instance()->GetDebugSettings().aiInfo = true;
    second->SetTimeout(100.0f);
    second->SetCurrentState(Machine::Wait);
    second->Update(kFrame, Vector2D());
    // Destroying one machine must take only its own label; the other still shows its state.
    first.reset();
    EXPECT_EQ(second->Label()->text, "Wait");
    // Opened after the first machine has gone, so the log covers the removal of the second label
    // alone.
    LogCapture log;
    second.reset();
    EXPECT_TRUE(log.ErrorLines().empty()) << "each label id removed once";
}

} // namespace
