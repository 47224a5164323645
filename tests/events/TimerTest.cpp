/*
 * Steps a timer component at 60 steps a second and counts how often it runs its event list. The
 * list holds one "Wait", which the fixture's factory replaces with an event that bumps a shared
 * counter and finishes at once. The timer finds the player through the entity list, so each test
 * places the player first, then builds the timer and steps the entity. The tests cover the first
 * run, the interval, the run limit, the player's distance, a busy entity and switching by
 * function.
 */
#include "EventTestSupport.h"

#include "events/SimpleTimerC.h"
#include "world/TransformC.h"

namespace {

// Global because the factory creates the events and a test has no handle on them; the fixture sets
// it back to 0 for each test.
int runs = 0;

// Stands in for "Wait" in these tests: counts its starts and is done at once.
class CountedEvent final : public Event {
public:
    void Start() override {
        ++runs;
        SetDone();
    }
};

class Timer : public EventRun {
protected:
    Timer() {
        runs = 0;
        list.SetPlayer(&player);
    }
    // The list belongs to the base class and outlives the player, so it must let go of the pointer
    // first.
    ~Timer() override { list.SetPlayer(nullptr); }

    // A timesToPlay of 0 sets no limit. The replaced "Wait" factory must already be in place,
    // since loading reads the event list.
    SimpleTimerC& Make(const std::string& floats, int timesToPlay) {
        tinyxml2::XMLDocument document;
        document.Parse(("<SimpleTimer><bools><Active>true</Active></bools><floats>" + floats +
                        "</floats><ints><Times_To_Play>" + std::to_string(timesToPlay) +
                        "</Times_To_Play></ints><vecEvents><Events size=\"1\"><Wait/></Events></vecEvents></SimpleTimer>")
                           .c_str());
        auto component = std::make_unique<SimpleTimerC>();
        component->SetType(ComponentTypes::SimpleTimer);
        component->SetEntityList(&list);
        component->Load(document.FirstChildElement());
        timer = component.get();
        entity.AddComponent(std::move(component));
        timer->Initialize();
        return *timer;
    }

    // One entity-list step: components, then the queue check.
    void Step() {
        entity.Update(kStep);
        entity.UpdateEvents(kStep);
    }

    ScopedFactory<EventFactoryMap> wait{EventFactories(), EventTypes::Wait, &Create<CountedEvent, Event>};
    Entity player;
    SimpleTimerC* timer = nullptr;
};

TEST_F(Timer, RunsOnceAtTheFirstApproachWhenPlayedOnce) {
    player.GetTransform().position = Vector2D(0.3f, 0.2f);
    Make("<TimerCooldown>0.1</TimerCooldown>", 1);
    Step();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(timer->Active);
    for (int step = 0; step < 60; ++step) {
        Step();
    }
    EXPECT_EQ(runs, 1);
}

TEST_F(Timer, IntervalsStayWithinTheRandomSpreadWhileThePlayerIsNear) {
    // Still near, although y is 1.0; the test with x at 0.6 shows a player who is too far away.
    player.GetTransform().position = Vector2D(-0.4f, 1.0f);
    Make("<TimerCooldown>3</TimerCooldown><Interval_Rand>1</Interval_Rand>", 0);
    std::vector<int> runSteps;
    for (int step = 0; step < 60 * 60; ++step) {
        const int before = runs;
        Step();
        if (runs != before) {
            runSteps.push_back(step);
        }
    }
    // A minute has 3600 steps. The spread of 1 s lies half on each side of 3 s, so intervals run
    // from 150 to 210 steps, with one step allowed for rounding. Even at 211 steps each, 17
    // intervals fit after the run at step 0, which makes 18 runs.
    ASSERT_GE(runSteps.size(), 18u);
    EXPECT_EQ(runSteps.front(), 0);
    int shortest = 1 << 30;
    int longest = 0;
    for (std::size_t i = 1; i < runSteps.size(); ++i) {
        const int interval = runSteps[i] - runSteps[i - 1];
        shortest = std::min(shortest, interval);
        longest = std::max(longest, interval);
    }
    EXPECT_GE(shortest, 150 - 1);
    EXPECT_LE(longest, 210 + 1);
    // Drawn, not fixed: the spread is used.
    EXPECT_LT(shortest + 10, longest);
}

TEST_F(Timer, SwitchesItselfOffAfterItsRuns) {
    player.GetTransform().position = Vector2D(0.2f, 0.0f);
    Make("<TimerCooldown>0.5</TimerCooldown>", 3);
    for (int step = 0; step < 600; ++step) {
        Step();
    }
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(timer->Active);
}

TEST_F(Timer, AFarPlayerStopsTheCountExceptForTheFirstStep) {
    player.GetTransform().position = Vector2D(0.6f, 0.0f);
    // With no cooldown, only the distance can hold the timer back, so a single step after the
    // player comes near is enough for the second run.
    Make("<TimerCooldown>0</TimerCooldown>", 0);
    for (int step = 0; step < 120; ++step) {
        Step();
    }
    EXPECT_EQ(runs, 1);

    player.GetTransform().position = Vector2D(0.1f, 0.0f);
    Step();
    EXPECT_EQ(runs, 2);
}

TEST_F(Timer, DoesNotCountWhileItsEntityRunsEvents) {
    player.GetTransform().position = Vector2D(0.0f, 0.0f);
    Make("<TimerCooldown>0.5</TimerCooldown>", 0);
    Step();
    ASSERT_EQ(runs, 1);
    // A kind that never finishes keeps the entity busy.
    const EventList busy = ReadEvents("<Restart_Level/>");
    entity.RunEvents(busy);
    // 90 steps are 1.5 s, three times the cooldown, yet the count of runs stays at 1.
    for (int step = 0; step < 90; ++step) {
        Step();
    }
    EXPECT_EQ(runs, 1);
}

TEST_F(Timer, CallableFunctionsSwitchItOnAndOff) {
    player.GetTransform().position = Vector2D(0.0f, 0.0f);
    Make("<TimerCooldown>0.5</TimerCooldown>", 0);
    const auto call = [this](const char* name) {
        for (const auto& function : timer->GetFunctions()) {
            if (function->GetName() == name) {
                function->Invoke(&entity);
            }
        }
    };
    // Called before the first step, so even the immediate first run is held back.
    call("Deactivate_Timer");
    EXPECT_FALSE(timer->Active);
    for (int step = 0; step < 60; ++step) {
        Step();
    }
    EXPECT_EQ(runs, 0);
    call("Activate_Timer");
    EXPECT_TRUE(timer->Active);
}

} // namespace
