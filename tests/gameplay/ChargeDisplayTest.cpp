/*
 * Checks how a charge display turns animation states into a count of charges. The fixture loads
 * one entity with the HUD animator, and a test starts the display on it with a charge count and a
 * frame time. From then on the animator is stepped by hand and Recharge is asked after each step
 * whether a state has played through. State n stands for n charges, each state has four frames,
 * and state 5 is the last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <tinyxml2.h>

#include "HudAnimator.h"
#include "gameplay/ChargeDisplay.h"
#include "render/AnimatorC.h"
#include "world/Entity.h"
#include "world/EntityList.h"

namespace {

// The list owns the entity and with it the animator, so the animator member is only borrowed. The
// display is declared last and is destroyed before them.
class ChargeDisplayTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests can use animator
    // without a null check.
    void SetUp() override {
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.Parse(("<Root><Gridbox Number=\"1\"><Transform/>" + HudAnimatorXml() + "</Gridbox></Root>")
                                     .c_str()),
                  tinyxml2::XML_SUCCESS);
        list.SetUsesPhysicsWorld(false);
        list.LoadLevel(document);
        list.SetupComponents();
        animator = list.GetEntities().at(0)->GetComponent<AnimatorC>();
        ASSERT_NE(animator, nullptr);
    }

    // Steps the animator, recharging after each step, until `charges` are reached (or limit steps);
    // the steps taken for each new charge.
    std::vector<int> RechargeUntil(int charges, int limit = 2000) {
        // The counter starts again after each charge, so an entry is the length of one state and
        // not a running total. The limit makes a display that never recharges return a short list
        // instead of looping forever.
        std::vector<int> steps;
        int since = 0;
        for (int step = 0; step < limit && display.GetCharges() < charges; ++step) {
            animator->Update(EntityList::kStep);
            ++since;
            if (display.Recharge()) {
                steps.push_back(since);
                since = 0;
            }
        }
        return steps;
    }

    EntityList list;
    AnimatorC* animator = nullptr;
    ChargeDisplay display;
};

} // namespace

TEST_F(ChargeDisplayTest, EachStatePlayedThroughAddsOneChargeUpToTheLastState) {
    display.Start(*animator, 0, 3);
    EXPECT_EQ(animator->GetCurrentState(), 0);
    EXPECT_EQ(animator->GetFrameTime(), 3);
    const std::vector<int> steps = RechargeUntil(5);
    ASSERT_EQ(steps.size(), 5u);
    // The loop begins at 1 and leaves the first charge's step count unchecked.
    for (std::size_t charge = 1; charge < steps.size(); ++charge) {
        // Four frames of three ticks, and the step that finds the state over.
        EXPECT_EQ(steps[charge], 4 * 3 + 1) << charge;
    }
    EXPECT_EQ(display.GetCharges(), 5);
    EXPECT_EQ(animator->GetCurrentState(), 5);
    // A hundred steps are more than seven states of 13 steps, long enough to reveal a count that
    // goes on or wraps round after the last state.
    for (int step = 0; step < 100; ++step) {
        animator->Update(EntityList::kStep);
        EXPECT_FALSE(display.Recharge());
    }
    EXPECT_EQ(display.GetCharges(), 5);
}

TEST_F(ChargeDisplayTest, AShorterFrameTimeRechargesFaster) {
    display.Start(*animator, 1, 3);
    display.SetFrameTime(1);
    EXPECT_EQ(animator->GetFrameTime(), 1);
    // Starting from one charge, reaching three takes two recharges, hence two entries.
    const std::vector<int> steps = RechargeUntil(3);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1], 4 * 1 + 1);
}

TEST_F(ChargeDisplayTest, FollowingAThrowKeepsTheFrameWithinTheState) {
    display.Start(*animator, 3, 3);
    for (int step = 0; step < 7; ++step) {
        animator->Update(EntityList::kStep);
    }
    ASSERT_EQ(animator->GetCurrentState(), 3);
    // State 3 begins at frame 3 * 4 = 12. After seven steps the animation must be past that first
    // frame, or the checks below could not tell a kept offset from a reset one.
    const int offset = animator->GetCurrentFrame() - 12;
    ASSERT_GT(offset, 0);
    display.Follow(2);
    EXPECT_EQ(display.GetCharges(), 2);
    EXPECT_EQ(animator->GetCurrentState(), 2);
    EXPECT_EQ(animator->GetCurrentFrame(), 8 + offset);
    // The same count again changes nothing; more charges than states show the last state.
    display.Follow(2);
    EXPECT_EQ(animator->GetCurrentFrame(), 8 + offset);
    display.Follow(9);
    // Nine charges are cut to five, and state 5 begins at frame 5 * 4 = 20 with the offset still
    // kept.
    EXPECT_EQ(display.GetCharges(), 5);
    EXPECT_EQ(animator->GetCurrentState(), 5);
    EXPECT_EQ(animator->GetCurrentFrame(), 20 + offset);
}

TEST_F(ChargeDisplayTest, NotStartedDoesNothing) {
    // Start has not been called, so the display has no animator to pass the value on to. The last
    // check makes sure the 9 did not get there.
    display.SetFrameTime(9);
    display.Follow(2);
    EXPECT_FALSE(display.Recharge());
    EXPECT_EQ(display.GetCharges(), 0);
    EXPECT_FALSE(display.IsStarted());
    EXPECT_NE(animator->GetFrameTime(), 9);
}
