/*
 * Checks the two ways a player hides: by touching cover, and by entering an environmental spot
 * with the interact key. A level holds one spot, and the tests drive the player through held keys
 * and stepped frames. Entering and leaving a spot hang on the order of presses and releases, so
 * the tests walk through that order one frame at a time. They watch the pose, the light, the
 * sprite and the extra display entity.
 */
#include "PlayerTestLevel.h"

#include "gameplay/HidableC.h"
#include "gameplay/InteractableC.h"
#include "render/ShadowC.h"

namespace player_test {
namespace {

const std::string kWalker = "<floats><Walk_Speed>32</Walk_Speed><Crouch_Speed>16</Crouch_Speed></floats>";

// A hiding spot around the resting player: a static trigger with a sprite, and an interactable when
// asked.
std::string Spot(bool environmental, int column = 60, bool interactable = false) {
    // The environmental flag picks the behaviour under test: false gives cover that hides on
    // touch, true a spot that must be entered with the interact key. The hitbox does not block, so
    // the player can stand inside it.
    return Gridbox(column, 34,
                   std::string("<Identifier><strings><ID>Spot</ID></strings></Identifier><Mesh/>") +
                       (interactable ? "<Interact/>" : "") +
                       "<Rigidbody><floats><Mass>0</Mass></floats><bools><Blocking>false</Blocking></bools>"
                       "<vec2ds><Hitbox_Size x=\"3\" y=\"5\"/></vec2ds></Rigidbody><Hidable><bools>"
                       "<Is_Environmental>" +
                       (environmental ? "true" : "false") +
                       "</Is_Environmental></bools><vec2ds><Hide_Offset x=\"0.002\" y=\"0.001\"/></vec2ds>"
                       "</Hidable>");
}

// The ID has to start with Light, or the player would not count as lit by it.
std::string LitLamp() {
    return Gridbox(60, 34, "<Identifier><strings><ID>Light_Over_Spot</ID></strings></Identifier><Light><bools>"
                           "<Turned_On>true</Turned_On></bools></Light><Rigidbody><floats><Mass>0</Mass></floats>"
                           "<bools><Blocking>false</Blocking></bools></Rigidbody>");
}

class PlayerHiding : public PlayerLevel {
protected:
    Entity& SpotEntity() const { return *list->FindEntity("Spot"); }

    // Entities the player's creator made (the hiding display), once adopted.
    int CreatedObjects() const {
        // An id of -1 tells entities made at run time from those loaded with the level.
        int created = 0;
        for (const auto& entity : list->GetEntities()) {
            created += entity->id == -1 ? 1 : 0;
        }
        return created;
    }

    void PressInteract() {
        Hold(kKeyE, true);
        Frame();
    }
    void ReleaseInteract() {
        Hold(kKeyE, false);
        Frame();
    }
};

TEST_F(PlayerHiding, TouchingCoverHidesAndDropsTheLightAndLeavingRestoresThePose) {
    // The cover sits three columns to the right, so the player starts lit and unhidden. After 25
    // frames of walking it is inside the cover, and 40 more carry it out on the other side.
    Load(kWalker, Spot(false, 63) + LitLamp());
    Settle();
    ASSERT_TRUE(player->IsLit());
    ASSERT_FALSE(player->IsHidden());

    Hold(kKeyD, true);
    Frames(25);
    EXPECT_TRUE(player->IsHidden());
    EXPECT_FALSE(player->IsLit());
    EXPECT_EQ(player->GetCurrentLight(), nullptr);
    EXPECT_EQ(animator->GetCurrentState(), CrouchWalk);
    // Hidden, the player stays unlit even where the light reaches.
    Frames(40);
    EXPECT_FALSE(player->IsHidden());
    EXPECT_EQ(animator->GetCurrentState(), Walk);
}

TEST_F(PlayerHiding, HoldEntersReleaseArmsAndTheNextReleaseLeaves) {
    Load(kWalker, Spot(true));
    Settle();
    PressInteract();
    EXPECT_TRUE(player->IsInSpot());
    EXPECT_TRUE(player->IsHidden());
    EXPECT_TRUE(player->IsCrouched());
    EXPECT_EQ(animator->GetCurrentState(), HideIdle);
    EXPECT_TRUE(EffectPlaying(kCrouchSound));
    EXPECT_EQ(body->Position.x, SpotEntity().GetComponent<RigidBodyC>()->Position.x);
    EXPECT_TRUE(mesh->GetMesh().hidden);
    EXPECT_TRUE(list->GetPlayer()->GetComponent<ShadowC>()->GetMesh().hidden);
    // The display is adopted a frame after the spot is entered, so it is counted only now.
    Frame();
    EXPECT_EQ(CreatedObjects(), 1);

    // Inside, walking does nothing.
    Hold(kKeyD, true);
    Frames(10);
    Hold(kKeyD, false);
    EXPECT_FALSE(player->IsWalking());
    EXPECT_NEAR(body->Position.x, SpotEntity().GetComponent<RigidBodyC>()->Position.x, 0.0005f);

    // This release belongs to the press that entered the spot, so it must not leave it. The next
    // press changes nothing either; it is the second release that ends the hiding.
    ReleaseInteract();
    EXPECT_TRUE(player->IsInSpot());
    PressInteract();
    EXPECT_TRUE(player->IsInSpot());
    ReleaseInteract();
    EXPECT_FALSE(player->IsInSpot());
    EXPECT_FALSE(player->IsHidden());
    EXPECT_FALSE(player->IsCrouched());
    EXPECT_EQ(animator->GetCurrentState(), Idle);
    EXPECT_FALSE(mesh->GetMesh().hidden);
    Frame();
    EXPECT_EQ(CreatedObjects(), 0);
}

TEST_F(PlayerHiding, ASpotShowsNoIndicationWhileThePlayerHidesInIt) {
    Load(kWalker, Spot(true, 60, true));
    Settle();
    const InteractableC& spot = *SpotEntity().GetComponent<InteractableC>();
    ASSERT_TRUE(spot.IsIndicating());
    PressInteract();
    Frames(3);
    EXPECT_TRUE(player->IsInSpot());
    EXPECT_FALSE(spot.IsIndicating());
    // The first release arms the exit, and the press and release after it leave the spot.
    ReleaseInteract();
    PressInteract();
    ReleaseInteract();
    ASSERT_FALSE(player->IsInSpot());
    Frame();
    EXPECT_TRUE(spot.IsIndicating());
}

TEST_F(PlayerHiding, NoSpotIsEnteredWithoutControls) {
    Load(kWalker, Spot(true));
    Settle();
    player->DisableControls();
    // Both halves of the key stroke are played, so neither the press nor the release may enter the
    // spot.
    PressInteract();
    ReleaseInteract();
    EXPECT_FALSE(player->IsInSpot());
}

} // namespace
} // namespace player_test
