/*
 * Checks how the player grabs, pushes, pulls and drops a crate, using the complete player and
 * scripted keys. The fixture loads a crate ahead of the player and lets the scene settle; the
 * tests then hold keys, run frames and compare the carry state, the animation and the crate's
 * position. Key changes are seen when a frame runs, so the placing of the Frame calls decides what
 * the player notices.
 */
#include "PlayerTestLevel.h"

#include "gameplay/CarryableC.h"

namespace player_test {
namespace {

// The crate stands to the right, so the player must start facing that way for its forward ray to
// hit it.
const std::string kFacingRight =
    "<floats><Walk_Speed>32</Walk_Speed><Crouch_Speed>16</Crouch_Speed></floats>"
    "<bools><Start_Flipped>false</Start_Flipped></bools>";

// A crate three tiles wide resting on the floor a tile to the right of the player, and a wall
// further right when asked.
std::string CrateXml(bool wall) {
    std::string xml = Gridbox(64, 32, "<Identifier><strings><ID>Crate</ID></strings></Identifier>"
                                      "<Mesh><vec2ds><Size x=\"3\" y=\"3\"/></vec2ds></Mesh>" +
                                          Body(3, 3, 1, kCrateLayer) + "<Carry/>");
    if (wall) {
        // The crate covers columns 63 to 65 and the wall stands at 68, so two free tiles let the
        // crate move before it is blocked.
        xml += Gridbox(68, 35, Body(1, 8, 0));
    }
    return xml;
}

class PlayerCarrying : public PlayerLevel {
protected:
    void LoadWithCrate(bool wall = false) {
        Load(kFacingRight, CrateXml(wall));
        Settle();
    }

    Entity& CrateEntity() const { return *list->FindEntity("Crate"); }
    CarryableC& Crate() const { return *CrateEntity().GetComponent<CarryableC>(); }
    float CrateX() const { return CrateEntity().GetTransform().position.x; }

    // The press and the release each get their own frame; without one in between, the player would
    // not see the key go down.
    void TapInteract() {
        Hold(kKeyE, true);
        Frame();
        Hold(kKeyE, false);
        Frame();
    }
};

TEST_F(PlayerCarrying, TheForwardRayIndicatesTheCrateAheadOnly) {
    LoadWithCrate();
    EXPECT_TRUE(Crate().IsIndicating());
    player->Flip();
    Frames(12);
    EXPECT_FALSE(Crate().IsIndicating());
}

TEST_F(PlayerCarrying, APressGrabsTheReleaseKeepsItAndTheNextReleaseDrops) {
    LoadWithCrate();
    Hold(kKeyE, true);
    Frame();
    EXPECT_TRUE(player->IsCarrying());
    EXPECT_EQ(player->GetHeld(), &CrateEntity());
    EXPECT_TRUE(Crate().IsCarried());
    EXPECT_EQ(animator->GetCurrentState(), Push);
    EXPECT_TRUE(animator->IsPaused());
    // The release that belongs to the grab must not drop the crate; only the release of a second
    // press does.
    Hold(kKeyE, false);
    Frame();
    EXPECT_TRUE(player->IsCarrying());

    TapInteract();
    EXPECT_FALSE(player->IsCarrying());
    EXPECT_EQ(player->GetHeld(), nullptr);
    EXPECT_FALSE(Crate().IsCarried());
    EXPECT_EQ(animator->GetCurrentState(), Idle);
}

TEST_F(PlayerCarrying, WalkingPushesTheCrateAndTurningPulls) {
    LoadWithCrate();
    Hold(kKeyE, true);
    Frame();
    Hold(kKeyE, false);
    // Taken before any walking frame, so the later difference comes from the push alone.
    const float start = CrateX();
    Hold(kKeyD, true);
    Frames(30);
    EXPECT_EQ(animator->GetCurrentState(), Push);
    EXPECT_FALSE(animator->IsPaused());
    // The margin of 0.005 tells a real push from the small shifts of settling bodies.
    EXPECT_GT(CrateX(), start + 0.005f);
    EXPECT_GT(CrateX(), PlayerPosition().x);

    // Both keys change before the next frame, so the player turns from pushing to pulling without
    // a standing frame between.
    Hold(kKeyD, false);
    Hold(kKeyA, true);
    Frame();
    EXPECT_TRUE(player->IsWalking());
    EXPECT_EQ(animator->GetCurrentState(), Pull);
    // The sprite keeps facing the crate while pulling.
    EXPECT_FALSE(mesh->IsFacingLeft());
    const float turned = CrateX();
    Frames(30);
    EXPECT_LT(CrateX(), turned - 0.005f);
    // The crate stays on the player's right, so it is dragged behind and not passed.
    EXPECT_GT(CrateX(), PlayerPosition().x);

    Hold(kKeyA, false);
    Frame();
    EXPECT_FALSE(player->IsWalking());
    EXPECT_TRUE(animator->IsPaused());
}

TEST_F(PlayerCarrying, ACrateAgainstAWallTakesNoWalkingForce) {
    LoadWithCrate(true);
    Hold(kKeyE, true);
    Frame();
    Hold(kKeyE, false);
    Hold(kKeyD, true);
    // Gives the crate time to cross the gap. D stays down, so the later frames still try to push.
    Frames(120);
    ASSERT_TRUE(Crate().IsBlocked());
    const float x = PlayerPosition().x;
    Frames(30);
    EXPECT_NEAR(PlayerPosition().x, x, 0.001f);
}

TEST_F(PlayerCarrying, DropItemCallableLetsGoAtOnce) {
    LoadWithCrate();
    Hold(kKeyE, true);
    Frame();
    Hold(kKeyE, false);
    Frame();
    // If no callable has this name nothing is invoked, and the checks below fail because the crate
    // is still carried.
    for (const auto& function : player->GetFunctions()) {
        if (function->GetName() == "Drop_Item") {
            // No frame runs after this, so the drop must be complete when the call returns.
            function->Invoke(list->GetPlayer());
        }
    }
    EXPECT_FALSE(player->IsCarrying());
    EXPECT_FALSE(Crate().IsCarried());
}

} // namespace
} // namespace player_test
