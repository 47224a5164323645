/*
 * Checks aiming and throwing, from the stick or mouse press that starts an aim to the object that
 * leaves the player. An aim needs either a charge, given by the callable "Replenish_Resource", or
 * a held pickup; releasing the left button throws, while the right button cancels. The first
 * fixture writes an EnergyBall prefab with a pickup, so that thrown objects can be told from the
 * rest of the level. The second runs on a level with graphics and counts the visible aim dots.
 */
#include "PlayerLevelOnScreen.h"

#include "gameplay/PickupableC.h"
#include "support/LogCapture.h"

namespace player_test {
namespace {

constexpr int kLeftMouse = 0x01;
constexpr int kRightMouse = 0x02;

// The player faces left.
const std::string kThrower =
    "<floats><Walk_Speed>32</Walk_Speed></floats>"
    "<vecEvents><Pickup_Events size=\"1\"><Set_Global_Variable><strings><Variable_Name>Reached</Variable_Name>"
    "</strings><floats><Value>1</Value></floats></Set_Global_Variable></Pickup_Events></vecEvents>";

// The object a throw makes when nothing is held.
const char* const kEnergyBall = "<Mesh/><Sound/><Rigidbody><ints><Layer>2</Layer></ints></Rigidbody><Pickup/>";

class PlayerThrow : public PlayerLevel {
protected:
    // The pickup test waits for "Reached" to leave 0, so a value kept from an earlier test would
    // end its wait too soon.
    PlayerThrow() : prefabs(PlayerPrefabs::Components{{"EnergyBall", kEnergyBall}}) { Model::Instance()->GetGlobalState().ClearGlobalVariables(); }
    // The scripted pad is shared by the whole process and the base fixture resets only the keys,
    // so a stick left tilted would start an aim in the next test.
    ~PlayerThrow() override { SetStick(false, 0, 0); }

    void LoadThrower(const std::string& others = "") {
        Load(kThrower, others);
        Settle();
    }

    // Entities with a pickup that the level did not place (the thrown objects made for a throw).
    int MadeObjects() const {
        int made = 0;
        for (const auto& entity : list->GetEntities()) {
            // Both conditions are needed: a ball placed by the level has a pickup too, and other
            // objects made during play need not have one.
            made += entity->id == -1 && entity->GetComponent<PickupableC>() != nullptr ? 1 : 0;
        }
        return made;
    }

    PlayerPrefabs prefabs;
};

TEST_F(PlayerThrow, NothingToThrowMeansNoAimUntilReplenished) {
    LoadThrower();
    // The stick is tilted far enough to aim, as the same values do below once there are charges.
    SetStick(true, 20000, 16000);
    Frames(3);
    EXPECT_FALSE(player->IsAiming());
    EXPECT_EQ(player->GetResourceCount(), 0);

    Call("Replenish_Resource");
    EXPECT_EQ(player->GetResourceCount(), 5);
    EXPECT_TRUE(player->Is_Armed);
    EXPECT_EQ(player->Idle_AnimID, Idle + 1);
    // A second refill must not shift the animation again: Idle_AnimID went from 0 to 1 and has to
    // stay there, not reach 2.
    Call("Replenish_Resource");
    EXPECT_EQ(player->Idle_AnimID, Idle + 1);
    // The stick has been tilted all along, so one frame is enough to start the aim.
    Frame();
    EXPECT_TRUE(player->IsAiming());
}

TEST_F(PlayerThrow, TheStickAimsTurnsThePlayerAndTakesTheAimingPose) {
    LoadThrower();
    Call("Replenish_Resource");
    ASSERT_TRUE(player->IsFlipped());
    SetStick(true, 20000, 16000);
    Frame();
    EXPECT_TRUE(player->IsAiming());
    EXPECT_FALSE(player->IsFlipped());
    EXPECT_FALSE(mesh->IsFacingLeft());
    EXPECT_EQ(animator->GetCurrentState(), Throw2);
    EXPECT_TRUE(animator->IsPaused());
    // The launch point is the throw offset turned by the aim.
    EXPECT_NEAR(Vec2Length(player->GetLaunchOffset()), 0.06f, 1e-5f);

    // Centring the stick with no click ends the aim without a throw, and the animator returns to
    // the armed idle state, 0 + 1.
    SetStick(true, 0, 0);
    Frame();
    EXPECT_FALSE(player->IsAiming());
    EXPECT_EQ(animator->GetCurrentState(), Idle + 1);
}

TEST_F(PlayerThrow, ReleasingLeftClickThrowsANewObjectAfterTheDelayAndUsesACharge) {
    LoadThrower();
    Call("Replenish_Resource");
    SetStick(true, 20000, 16000);
    Frame();
    ASSERT_TRUE(player->IsAiming());
    Hold(kLeftMouse, true);
    Frame();
    Hold(kLeftMouse, false);
    // The stick is centred in the same frame as the release, and this must still count as a throw,
    // not as an aim given up.
    SetStick(true, 0, 0);
    Frame();
    EXPECT_FALSE(player->IsAiming());
    EXPECT_FALSE(player->AreControlsEnabled());
    EXPECT_EQ(animator->GetCurrentState(), Throw);
    // The charge goes at the release, 5 to 4, before the object exists.
    EXPECT_EQ(player->GetResourceCount(), 4);
    int frames = 0;
    // The bound turns an object that never appears into a failed check instead of an endless loop.
    while (MadeObjects() == 0 && frames < 10) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(MadeObjects(), 1);
    EXPECT_EQ(player->GetHeld(), nullptr);
    // Walking is refused until the throw animation has played.
    Hold(kKeyA, true);
    Frame();
    EXPECT_FALSE(player->IsWalking());
    frames = 0;
    while (!player->AreControlsEnabled() && frames < 60) {
        Frame();
        ++frames;
    }
    ASSERT_LT(frames, 60);
    // The A key is still down from before, so walking resumes without a new press.
    Frame();
    EXPECT_TRUE(player->IsWalking());
}

TEST_F(PlayerThrow, ACancelledAimNeedsALeftClickReleaseBeforeAimingAgain) {
    LoadThrower();
    Call("Replenish_Resource");
    // With the pad disconnected the aim comes from the mouse button alone.
    SetStick(false, 0, 0);
    Hold(kLeftMouse, true);
    Frame();
    ASSERT_TRUE(player->IsAiming());
    // Takes two frames, with the left button held throughout.
    Click(kRightMouse);
    EXPECT_FALSE(player->IsAiming());
    EXPECT_EQ(animator->GetCurrentState(), Idle + 1);
    Frames(3);
    EXPECT_FALSE(player->IsAiming());
    Hold(kLeftMouse, false);
    Frame();
    // The release after a cancelled aim only unlocks the next one; a throw would have left 4
    // charges.
    EXPECT_EQ(player->GetResourceCount(), 5);
    Hold(kLeftMouse, true);
    Frame();
    EXPECT_TRUE(player->IsAiming());
}

TEST_F(PlayerThrow, AimingStopsTheWalkAndDeathStopsTheAim) {
    LoadThrower();
    Call("Replenish_Resource");
    Hold(kKeyA, true);
    Frames(5);
    ASSERT_TRUE(player->IsWalking());
    Hold(kLeftMouse, true);
    Frames(2);
    EXPECT_TRUE(player->IsAiming());
    EXPECT_FALSE(player->IsWalking());
    player->Kill(nullptr);
    // Checked straight after Kill with no frame between, so the call itself must end the aim.
    EXPECT_FALSE(player->IsAiming());
}

TEST_F(PlayerThrow, MissingDisplayTemplatesAreAskedForOncePerAim) {
    LoadThrower();
    Call("Replenish_Resource");
    // Created after loading, so that only messages logged from the aim onwards are counted.
    LogCapture log;
    Hold(kLeftMouse, true);
    Frames(10);
    ASSERT_TRUE(player->IsAiming());
    // Templates 3 and 4 (torso and arm) are beyond the creator's three.
    EXPECT_EQ(log.CountContaining("CreateObject failed: object index not found!"), 2);
}

TEST_F(PlayerThrow, AHeldPickupIsThrownWithoutUsingACharge) {
    // Three columns to the left of the player and one row above the floor's cell. The crate layer
    // does not collide with the player's, so the ball cannot block the walk to it.
    LoadThrower(Gridbox(57, 31, "<Identifier><strings><ID>Ball</ID></strings></Identifier><Mesh/><Sound/>" +
                                    Body(1, 1, 1, kCrateLayer) + "<Pickup/>"));
    Hold(kKeyE, true);
    Frame();
    Hold(kKeyE, false);
    Frame();
    int frames = 0;
    // Waits up to 240 frames, 4 s, for the pickup events to set the variable.
    while (Model::Instance()->GetGlobalState().GetGlobalVariable("Reached") == 0 && frames < 240) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(player->GetHeld(), list->FindEntity("Ball"));
    SetStick(true, -20000, 16000);
    Frame();
    ASSERT_TRUE(player->IsAiming());
    Click(kLeftMouse);
    SetStick(true, 0, 0);
    Frames(10);
    EXPECT_EQ(player->GetHeld(), nullptr);
    EXPECT_EQ(MadeObjects(), 0);
    // The count was 0 from the start, so holding the ball was enough to allow the aim.
    EXPECT_EQ(player->GetResourceCount(), 0);
    EXPECT_LT(list->FindEntity("Ball")->GetComponent<RigidBodyC>()->Velocity.x, 0.0f);
}

class PlayerThrowOnScreen : public PlayerLevelOnScreen {
protected:
    int ShownAimDots() {
        int shown = 0;
        for (const Mesh* mesh : graphics.GetView(0)->meshes) {
            // The view also lists hidden meshes, so a dot counts only when it carries the player's
            // dot texture and is shown.
            shown += mesh->textureName == player->Dot_Texture && !mesh->hidden ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(PlayerThrowOnScreen, AimDotsShowOnlyWhileAiming) {
    Load();
    Settle();
    Call("Replenish_Resource");
    EXPECT_EQ(ShownAimDots(), 0);

    Hold(kLeftMouse, true);
    Frame();
    ASSERT_TRUE(player->IsAiming());
    EXPECT_EQ(ShownAimDots(), 16);
    Click(kRightMouse);
    EXPECT_FALSE(player->IsAiming());
    EXPECT_EQ(ShownAimDots(), 0);

    // After a cancel the left button must be released before it can aim again.
    Hold(kLeftMouse, false);
    Frame();
    Hold(kLeftMouse, true);
    Frame();
    ASSERT_TRUE(player->IsAiming());
    EXPECT_EQ(ShownAimDots(), 16);
    // This aim ends in a throw, the other way out, and the dots must vanish here as well.
    Hold(kLeftMouse, false);
    Frame();
    EXPECT_FALSE(player->IsAiming());
    EXPECT_EQ(ShownAimDots(), 0);
}

} // namespace
} // namespace player_test
