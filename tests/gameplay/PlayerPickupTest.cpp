#include "PlayerTestLevel.h"

#include "gameplay/PickupableC.h"

namespace player_test {
namespace {

const std::string kFacingRight =
    "<floats><Walk_Speed>32</Walk_Speed></floats><bools><Start_Flipped>false</Start_Flipped></bools>"
    "<vecEvents><Pickup_Events size=\"1\"><Set_Global_Variable><strings><Variable_Name>Reached</Variable_Name>"
    "</strings><floats><Value>1</Value></floats></Set_Global_Variable></Pickup_Events></vecEvents>";

// A small object resting on the floor at the column, on a layer the player passes through.
std::string PickupAt(int column, const char* id) {
    return Gridbox(column, 31, std::string("<Identifier><strings><ID>") + id + "</ID></strings></Identifier>" +
                                   "<Mesh/><Sound/>" + Body(1, 1, 1, kCrateLayer) + "<Pickup/>");
}

class PlayerPickup : public PlayerLevel {
protected:
    PlayerPickup() { Model::Instance()->GetGlobalState().ClearGlobalVariables(); }

    Entity& Object(const char* id) const { return *list->FindEntity(id); }
    PickupableC& Pickup(const char* id) const { return *Object(id).GetComponent<PickupableC>(); }

    void TapInteract() {
        Hold(kKeyE, true);
        Frame();
        Hold(kKeyE, false);
        Frame();
    }

    // Frames until the player has taken what it walked to (at most limit).
    int WalkUntilTaken(int limit = 240) {
        int frames = 0;
        while (Model::Instance()->GetGlobalState().GetGlobalVariable("Reached") == 0 && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(PlayerPickup, ReleasingAtAPickupWalksUpToItAndTakesIt) {
    Load(kFacingRight, PickupAt(63, "Ball"));
    Settle();
    EXPECT_TRUE(Pickup("Ball").IsIndicating());
    TapInteract();
    EXPECT_FALSE(player->AreControlsEnabled());
    EXPECT_EQ(animator->GetCurrentState(), Walk);
    EXPECT_TRUE(LoopPlaying(kWalkLoop));
    ASSERT_LT(WalkUntilTaken(), 240);
    EXPECT_EQ(player->GetHeld(), &Object("Ball"));
    EXPECT_TRUE(Pickup("Ball").IsHeld());
    EXPECT_FALSE(player->IsCarrying());
    EXPECT_EQ(animator->GetCurrentState(), Idle);
    EXPECT_FALSE(LoopPlaying(kWalkLoop));
    EXPECT_EQ(body->Velocity.x, 0.0f);
    // It stopped where the pickup's offset begins, facing it.
    EXPECT_GE(PlayerPosition().x, Object("Ball").GetTransform().position.x - player->Pickup_Offset);
    EXPECT_FALSE(player->IsFlipped());
    // Reaching it leaves the controls off.
    EXPECT_FALSE(player->AreControlsEnabled());
}

TEST_F(PlayerPickup, WithSomethingHeldAReleaseAtAnotherPickupOnlyDropsIt) {
    Load(kFacingRight, PickupAt(63, "First") + PickupAt(76, "Second"));
    Settle();
    TapInteract();
    ASSERT_LT(WalkUntilTaken(), 240);
    player->EnableControls();
    Hold(kKeyD, true);
    for (int frame = 0; frame < 300 && !Pickup("Second").IsIndicating(); ++frame) {
        Frame();
    }
    Hold(kKeyD, false);
    Frame();
    ASSERT_TRUE(Pickup("Second").IsIndicating());

    TapInteract();
    EXPECT_EQ(player->GetHeld(), nullptr);
    EXPECT_TRUE(player->AreControlsEnabled());
    Model::Instance()->GetGlobalState().ClearGlobalVariables();
    TapInteract();
    EXPECT_FALSE(player->AreControlsEnabled());
    ASSERT_LT(WalkUntilTaken(), 240);
    EXPECT_EQ(player->GetHeld(), &Object("Second"));
}

TEST_F(PlayerPickup, ReleasingWithNothingTouchedDropsTheHeldPickup) {
    Load(kFacingRight, PickupAt(63, "Ball"));
    Settle();
    TapInteract();
    ASSERT_LT(WalkUntilTaken(), 240);
    player->EnableControls();
    player->Flip();
    Frames(3);
    TapInteract();
    EXPECT_EQ(player->GetHeld(), nullptr);
    EXPECT_FLOAT_EQ(Object("Ball").GetComponent<RigidBodyC>()->Position.x, PlayerPosition().x);
}

} // namespace
} // namespace player_test
