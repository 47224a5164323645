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
    // The walk is over: the player has its controls back and walks on.
    EXPECT_TRUE(player->AreControlsEnabled());
    const float takenAt = PlayerPosition().x;
    Hold(kKeyD, true);
    Frames(20);
    Hold(kKeyD, false);
    EXPECT_GT(PlayerPosition().x, takenAt + 0.01f);
}

TEST_F(PlayerPickup, WithSomethingHeldAReleaseAtAnotherPickupOnlyDropsIt) {
    Load(kFacingRight, PickupAt(63, "First") + PickupAt(76, "Second"));
    Settle();
    TapInteract();
    ASSERT_LT(WalkUntilTaken(), 240);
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
    player->Flip();
    Frames(3);
    TapInteract();
    EXPECT_EQ(player->GetHeld(), nullptr);
    EXPECT_FLOAT_EQ(Object("Ball").GetComponent<RigidBodyC>()->Position.x, PlayerPosition().x);
}

// Walks that end without the pickup in the hands give the controls back as well.
TEST_F(PlayerPickup, AWalkThatCannotEndWithThePickupGivesTheControlsBack) {
    // Gone while the player walks to it.
    Load(kFacingRight, PickupAt(63, "Ball"));
    Settle();
    TapInteract();
    ASSERT_FALSE(player->AreControlsEnabled());
    Object("Ball").Destroy();
    Frames(3);
    EXPECT_TRUE(player->AreControlsEnabled());
    EXPECT_EQ(player->GetHeld(), nullptr);
    EXPECT_FALSE(player->IsWalking());
    EXPECT_EQ(animator->GetCurrentState(), Idle);
    EXPECT_FALSE(LoopPlaying(kWalkLoop));

    // Behind a wall the player cannot pass: it gives up within a second of pressing against it.
    Load(kFacingRight, PickupAt(63, "Far") + Gridbox(62, 34, Body(1, 8, 0)));
    Settle();
    TapInteract();
    ASSERT_FALSE(player->AreControlsEnabled());
    int frames = 0;
    while (!player->AreControlsEnabled() && frames < 240) {
        Frame();
        ++frames;
    }
    EXPECT_TRUE(player->AreControlsEnabled());
    EXPECT_LT(frames, 60);
    EXPECT_LT(PlayerPosition().x, Object("Far").GetTransform().position.x - 0.03f);
    EXPECT_EQ(player->GetHeld(), nullptr);
    EXPECT_EQ(Model::Instance()->GetGlobalState().GetGlobalVariable("Reached"), 0.0f);
}

} // namespace
} // namespace player_test
