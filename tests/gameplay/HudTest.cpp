/*
 * Tests when the HUD is visible and how its animation and the player's resource count drive each
 * other. The scene's file name and the state on top of the stack decide visibility during a step,
 * while SetVisible takes effect at once. A state played through adds a charge to the player, and
 * the count in turn selects the animator's state, so a count changed from outside moves the
 * animation too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudAnimator.h"
#include "PushedScene.h"
#include "gameplay/HUDC.h"
#include "gameplay/PlayerC.h"
#include "render/AnimatorC.h"
#include "render/MeshC.h"
#include "support/LogCapture.h"
#include "world/Entity.h"
#include "world/EntityList.h"

namespace {

// Holds no player and no Recharge_Speed, which is enough for the visibility tests.
const std::string kHud = "<Root><Gridbox Number=\"1\"><Transform/><Identifier><strings><ID>HUD</ID></strings>"
                         "</Identifier>" + HudAnimatorXml() + "<HUD/></Gridbox></Root>";

// Dereferences without a check, so the scene must already hold an object with the ID HUD and that
// component.
HUDC& HudOf(PushedScene& scene) { return *scene.Find("HUD").GetComponent<HUDC>(); }

// A level with the HUD (recharging at 2 ticks a frame) and a bare player; only the HUD is stepped.
class HudCharges : public ::testing::Test {
protected:
    // The pointers can be taken only after Load has created the objects. The recharge speed of 2
    // differs from the animator's own frame time of 3, so the tests can tell which one is in
    // force.
    void SetUp() override {
        level.Load("<Root><Gridbox Number=\"1\"><Transform/><Identifier><strings><ID>HUD</ID></strings></Identifier>" +
                   HudAnimatorXml() + "<HUD><ints><Recharge_Speed>2</Recharge_Speed></ints></HUD></Gridbox>"
                   "<Gridbox Number=\"2\"><Transform/><Identifier><strings><ID>Player</ID></strings></Identifier>"
                   "<Player/></Gridbox></Root>");
        hud = &level.Find("HUD");
        player = level.Find("Player").GetComponent<PlayerC>();
        animator = hud->GetComponent<AnimatorC>();
    }

    void Step(int steps = 1) {
        for (int step = 0; step < steps; ++step) {
            hud->Update(EntityList::kStep);
        }
    }

    // Steps until the player's count changes (or limit); the steps it took.
    int StepsToNextCharge(int limit = 500) {
        // The result counts from 1, so a change in the very first step gives 1. Reaching the limit
        // gives -1, which is why callers check for a value above 0.
        const int before = player->GetResourceCount();
        for (int step = 1; step <= limit; ++step) {
            Step();
            if (player->GetResourceCount() != before) {
                return step;
            }
        }
        return -1;
    }

    PushedScene level{"SaveFile/Level0.xml"};
    Entity* hud = nullptr;
    PlayerC* player = nullptr;
    AnimatorC* animator = nullptr;
};

} // namespace

TEST(Hud, ShowsItselfInALevelAndStaysOnOnceALevelWasSeen) {
    PushedScene level("SaveFile/Level0.xml");
    level.Load(kHud);
    HUDC& hud = HudOf(level);
    // Loading does not make the HUD visible; the first step does.
    EXPECT_FALSE(hud.IsVisible());
    level.Step();
    EXPECT_TRUE(hud.IsVisible());
    // Known for good: a menu on top no longer hides it, only the HUD event does.
    PushedScene menu("SaveFile/PauseMenu.xml");
    level.Step();
    EXPECT_TRUE(hud.IsVisible());
    hud.SetVisible(false);
    level.Step();
    EXPECT_FALSE(hud.IsVisible());
}

TEST(Hud, OutsideALevelItHidesEveryStepAndUnderAStateThatIsNotASceneItKeepsItsSwitch) {
    PushedScene menu("SaveFile/MainMenu.xml");
    menu.Load(kHud);
    HUDC& hud = HudOf(menu);
    const Mesh& mesh = menu.Find("HUD").GetComponent<MeshC>()->GetMesh();
    EXPECT_FALSE(mesh.hidden);
    hud.SetVisible(true);
    menu.Step();
    EXPECT_FALSE(hud.IsVisible());
    // Switched on again because the step before turned it off. Three steps that leave it on, and
    // one below that leaves it off, show that neither value is overwritten in this situation.
    hud.SetVisible(true);
    PushStateThatIsNotAScene();
    menu.Step(3);
    EXPECT_TRUE(hud.IsVisible());
    hud.SetVisible(false);
    menu.Step();
    EXPECT_FALSE(hud.IsVisible());
}

TEST(Hud, TheSwitchShowsAndHidesTheSpriteAndItsAnimation) {
    PushedScene level;
    level.Load(kHud);
    HUDC& hud = HudOf(level);
    Entity& entity = level.Find("HUD");
    hud.SetVisible(false);
    EXPECT_TRUE(entity.GetComponent<MeshC>()->GetMesh().hidden);
    EXPECT_TRUE(entity.GetComponent<AnimatorC>()->IsPaused());
    hud.SetVisible(true);
    EXPECT_FALSE(entity.GetComponent<MeshC>()->GetMesh().hidden);
    EXPECT_FALSE(entity.GetComponent<AnimatorC>()->IsPaused());
}

TEST_F(HudCharges, RechargesOneChargeAStatePlayedThroughUpToTheLastState) {
    // One step lets the HUD put its recharge speed in place of the animator's frame time: 3
    // becomes 2.
    Step();
    EXPECT_EQ(animator->GetCurrentState(), 0);
    EXPECT_EQ(animator->GetFrameTime(), 2);
    std::vector<int> counts;
    for (int charge = 1; charge <= 5; ++charge) {
        ASSERT_GT(StepsToNextCharge(), 0) << charge;
        counts.push_back(player->GetResourceCount());
        EXPECT_EQ(animator->GetCurrentState(), charge);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5}));
    // The six states are numbered 0 to 5, so state 5 is the last and no sixth charge follows
    // within the limit.
    EXPECT_EQ(StepsToNextCharge(), -1);
    EXPECT_EQ(player->GetResourceCount(), 5);
}

TEST_F(HudCharges, GodModeRechargesAtOneTickAFrame) {
    Step();
    // Both measurements start after one extra step that has already applied the frame time, so
    // they compare like with like. If this one ran into the limit, its -1 would fail the
    // comparison below.
    const int normal = StepsToNextCharge();
    player->God_Mode = true;
    Step();
    EXPECT_EQ(animator->GetFrameTime(), 1);
    const int fast = StepsToNextCharge();
    ASSERT_GT(fast, 0);
    EXPECT_LT(fast, normal);
    player->God_Mode = false;
    Step();
    EXPECT_EQ(animator->GetFrameTime(), 2);
}

TEST_F(HudCharges, AThrowMovesToTheLowerStateAtTheSameFrame) {
    player->SetResourceCount(3);
    Step(4);
    ASSERT_EQ(animator->GetCurrentState(), 3);
    // State 3 starts at frame 3 * 4 = 12. The offset must be above 0, or a jump to the start of
    // the lower state would look the same as keeping the position.
    const int offset = animator->GetCurrentFrame() - 12;
    ASSERT_GT(offset, 0);
    player->SetResourceCount(2);
    // The HUD alone, so that the animation does not move on in this step.
    hud->GetComponent<HUDC>()->Update(EntityList::kStep);
    EXPECT_EQ(animator->GetCurrentState(), 2);
    EXPECT_EQ(player->GetResourceCount(), 2);
    // State 2 starts at frame 8, so frame 13, for example, becomes frame 9.
    EXPECT_EQ(animator->GetCurrentFrame(), 8 + offset);
}

TEST(Hud, WithoutAPlayerComponentOrAPlayerItShowsNoCharges) {
    // The first pass has a Player object without the component, the second has no such object at
    // all.
    for (const char* player : {"<Gridbox Number=\"2\"><Transform/><Identifier><strings><ID>Player</ID></strings>"
                               "</Identifier></Gridbox>",
                               ""}) {
        LogCapture log;
        PushedScene level("SaveFile/Level0.xml");
        level.Load("<Root><Gridbox Number=\"1\"><Transform/><Identifier><strings><ID>HUD</ID></strings></Identifier>" +
                   HudAnimatorXml() + "<HUD><ints><Recharge_Speed>7</Recharge_Speed></ints></HUD></Gridbox>" +
                   player + "</Root>");
        level.Step(60);
        const AnimatorC& animator = *level.Find("HUD").GetComponent<AnimatorC>();
        EXPECT_TRUE(HudOf(level).IsVisible());
        EXPECT_EQ(animator.GetCurrentState(), 0);
        // The frame time stays at the animator's 3 and not the HUD's 7, so the recharge speed is
        // not applied without a player component.
        EXPECT_EQ(animator.GetFrameTime(), 3);
        EXPECT_TRUE(log.ErrorLines().empty());
    }
}
