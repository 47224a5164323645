/*
 * Checks how the player walks, turns, crouches and falls, and how its setup fields shape facing,
 * animation states and the forward ray. The tests load a level, let the player settle on the
 * floor, hold or release keys and step frames, then compare body velocity, pose and looping
 * sounds. Direct calls such as Crouch or DisableControls are often checked without a frame
 * between, since they take effect at once. The last test builds its own level, with a player that
 * lacks the components it requires.
 */
#include "PlayerTestLevel.h"

#include "support/LogCapture.h"
#include "world/CallableFunctionHolder.h"

namespace player_test {
namespace {

// Walking is twice as fast as crouching; the crouch test relies on that ratio.
const std::string kSpeeds = "<floats><Walk_Speed>32</Walk_Speed><Crouch_Speed>16</Crouch_Speed></floats>";

class PlayerMovement : public PlayerLevel {
protected:
    // The text in more follows a closed floats group, so it must bring complete field groups of
    // its own.
    void LoadWalker(const std::string& more = "") { Load(kSpeeds + more); }

    GeneralCallableFunction& Callable(const std::string& name) {
        for (const auto& function : player->GetFunctions()) {
            if (function->GetName() == name) {
                return *function;
            }
        }
        // ADD_FAILURE records the error but does not return, so a valid reference is still needed;
        // the first function serves, which requires a non-empty list.
        ADD_FAILURE() << "no callable " << name;
        return *player->GetFunctions().front();
    }
};

TEST_F(PlayerMovement, StartFacingFollowsStartFlipped) {
    struct Case {
        const char* fields;
        bool facesLeft;
    };
    // With no field the player faces left, the same as Start_Flipped set to true.
    const Case cases[] = {{"", true},
                          {"<bools><Start_Flipped>true</Start_Flipped></bools>", true},
                          {"<bools><Start_Flipped>false</Start_Flipped></bools>", false}};
    for (const Case& c : cases) {
        Load(c.fields);
        EXPECT_EQ(player->IsFlipped(), c.facesLeft) << c.fields;
        EXPECT_EQ(mesh->IsFacingLeft(), c.facesLeft) << c.fields;
        EXPECT_TRUE(body->HasGravity);
    }
}

TEST_F(PlayerMovement, ArmedPlayerUsesTheStatesOneHigher) {
    Load("<bools><Is_Armed>true</Is_Armed></bools><ints><TorsoIdle_AnimID>3</TorsoIdle_AnimID>"
         "<TorsoThrow_AnimID>0</TorsoThrow_AnimID></ints>");
    EXPECT_EQ(player->Idle_AnimID, Idle + 1);
    EXPECT_EQ(player->Walk_AnimID, Walk + 1);
    EXPECT_EQ(player->Push_AnimID, Push + 1);
    EXPECT_EQ(player->Pull_AnimID, Pull + 1);
    EXPECT_EQ(player->CrouchIdle_AnimID, CrouchIdle + 1);
    EXPECT_EQ(player->CrouchWalk_AnimID, CrouchWalk + 1);
    EXPECT_EQ(player->HideIdle_AnimID, HideIdle);
    // The torso idle state moves up by two, from 3 to 5, while the torso throw state moves by one,
    // from 0 to 1. HideIdle above is not shifted at all.
    EXPECT_EQ(player->TorsoIdle_AnimID, 5);
    EXPECT_EQ(player->TorsoThrow_AnimID, 1);
}

// The expected resting height is -0.225 for the floor's top plus 0.0875 for half the body, which
// makes -0.1375.
TEST_F(PlayerMovement, FallsOntoTheFloorAndStands) {
    LoadWalker();
    const float start = PlayerPosition().y;
    Settle();
    EXPECT_LT(PlayerPosition().y, start);
    // The floor's top is at row 31's lower edge; the body is 7 tiles high.
    EXPECT_NEAR(PlayerPosition().y, (31.0f - 40.0f) * 0.025f + 3.5f * 0.025f, 0.003f);
    EXPECT_FALSE(player->IsWalking());
}

TEST_F(PlayerMovement, WalksWhileTheKeyIsHeldAndStopsSharplyOnRelease) {
    LoadWalker();
    Settle();
    const float start = PlayerPosition().x;
    Hold(kKeyD, true);
    Frames(20);
    EXPECT_TRUE(player->IsWalking());
    EXPECT_FALSE(player->IsFlipped());
    EXPECT_FALSE(mesh->IsFacingLeft());
    EXPECT_EQ(animator->GetCurrentState(), Walk);
    EXPECT_TRUE(LoopPlaying(kWalkLoop));
    EXPECT_GT(PlayerPosition().x, start + 0.01f);
    const float walkingSpeed = body->Velocity.x;
    EXPECT_GT(walkingSpeed, 0.0f);

    Hold(kKeyD, false);
    Frame();
    EXPECT_FALSE(player->IsWalking());
    EXPECT_EQ(animator->GetCurrentState(), Idle);
    EXPECT_FALSE(LoopPlaying(kWalkLoop));
    // One step after the release a sixteenth of the speed is left, within a tenth of that value:
    // 0.16 would drop to 0.01, give or take 0.001.
    EXPECT_NEAR(body->Velocity.x, walkingSpeed / 16.0f, walkingSpeed / 160.0f);
}

TEST_F(PlayerMovement, TheOtherDirectionTurnsTheWalkerWithoutStopping) {
    LoadWalker();
    Settle();
    Hold(kKeyD, true);
    Frames(10);
    const float speed = body->Velocity.x;
    // Both key changes fall before the same frame, so no step sees the player without a direction
    // and the walk never passes through a stop.
    Hold(kKeyD, false);
    Hold(kKeyA, true);
    Frame();
    EXPECT_TRUE(player->IsWalking());
    EXPECT_TRUE(player->IsFlipped());
    EXPECT_TRUE(mesh->IsFacingLeft());
    // Turned, not stopped: the speed only loses one step of walking force.
    EXPECT_GT(body->Velocity.x, speed / 2.0f);
    Frames(30);
    EXPECT_LT(body->Velocity.x, 0.0f);
}

TEST_F(PlayerMovement, CrouchingSlowsTheWalkAndSwitchesPosesAndSounds) {
    LoadWalker("<bools><Start_Flipped>false</Start_Flipped></bools>");
    Settle();
    player->Crouch();
    EXPECT_TRUE(player->IsCrouched());
    EXPECT_EQ(animator->GetCurrentState(), CrouchIdle);
    EXPECT_TRUE(EffectPlaying(kCrouchSound));

    Hold(kKeyD, true);
    Frames(10);
    EXPECT_EQ(animator->GetCurrentState(), CrouchWalk);
    EXPECT_TRUE(LoopPlaying(kCrouchWalkLoop));
    EXPECT_FALSE(LoopPlaying(kWalkLoop));
    // Speed after ten frames from rest at the crouching force; the uncrouched run below is
    // measured over the same number of frames.
    const float crouchedSpeed = body->Velocity.x;

    player->Uncrouch();
    EXPECT_EQ(animator->GetCurrentState(), Walk);
    EXPECT_TRUE(LoopPlaying(kWalkLoop));
    EXPECT_FALSE(LoopPlaying(kCrouchWalkLoop));

    Hold(kKeyD, false);
    // Sixty frames let the speed die down, and what remains is subtracted so that only the gain of
    // the ten walking frames is compared. A crouched speed of 0.05 calls for a gain of 0.10,
    // within 0.005.
    Frames(60);
    const float restSpeed = body->Velocity.x;
    Hold(kKeyD, true);
    Frames(10);
    // The same ten steps from rest at twice the force.
    EXPECT_NEAR(body->Velocity.x - restSpeed, 2.0f * crouchedSpeed, 0.1f * crouchedSpeed);

    Hold(kKeyD, false);
    Frame();
    player->Crouch();
    // A second Crouch must not toggle or stack: the pose stays, and a single Uncrouch returns to
    // Idle.
    player->Crouch();
    EXPECT_EQ(animator->GetCurrentState(), CrouchIdle);
    player->Uncrouch();
    EXPECT_EQ(animator->GetCurrentState(), Idle);
}

TEST_F(PlayerMovement, DisabledControlsIgnoreWalkingUntilEnabled) {
    LoadWalker();
    Settle();
    Hold(kKeyD, true);
    Frames(5);
    player->DisableControls();
    // Checked before any frame runs, so DisableControls itself has to end the walk, the pose and
    // the loop. The key stays held through the 60 frames that follow.
    EXPECT_FALSE(player->IsWalking());
    EXPECT_EQ(animator->GetCurrentState(), Idle);
    EXPECT_FALSE(LoopPlaying(kWalkLoop));
    Frames(60);
    EXPECT_FALSE(player->IsWalking());
    EXPECT_NEAR(body->Velocity.x, 0.0f, 0.01f);

    player->EnableControls();
    // The key was never let go, so walking resumes without a new press.
    Frame();
    EXPECT_TRUE(player->IsWalking());
}

TEST_F(PlayerMovement, FlipTurnsTheSpriteAndSetLocationMovesTheBody) {
    Load("<bools><Start_Flipped>false</Start_Flipped></bools>");
    player->Flip();
    EXPECT_TRUE(player->IsFlipped());
    EXPECT_TRUE(mesh->IsFacingLeft());

    tinyxml2::XMLDocument callable;
    callable.Parse("<Set_Location><vec2ds><Item1 x=\"0.3\" y=\"0.1\"/></vec2ds></Set_Location>");
    GeneralCallableFunction& setLocation = Callable("Set_Location");
    // The function takes its target from the element, so it has to be loaded before Invoke hands
    // it the player.
    setLocation.Load(callable.FirstChildElement());
    setLocation.Invoke(list->GetPlayer());
    EXPECT_FLOAT_EQ(body->Position.x, 0.3f);
    EXPECT_FLOAT_EQ(PlayerPosition().y, 0.1f);
}

TEST_F(PlayerMovement, ForwardRayPointsTheWayThePlayerFaces) {
    Load("<bools><Start_Flipped>false</Start_Flipped></bools>");
    const Vector2D size = body->GetHitboxSize();
    Frame();
    ASSERT_EQ(body->GetRays().size(), 1u);
    // The reference is kept across Flip and the next frame, so the test depends on the ray being
    // updated in place and not replaced.
    const Ray& forward = *body->GetRays().front();
    EXPECT_GT(forward.direction.x, 0.0f);
    EXPECT_FLOAT_EQ(forward.offset.x, 0.5f * size.x);
    // The ray starts at the front edge of the hitbox and low down: 0.45 of the height below the
    // middle is 0.05 above the lower edge.
    EXPECT_FLOAT_EQ(forward.offset.y, -0.45f * size.y);
    player->Flip();
    Frame();
    EXPECT_FLOAT_EQ(forward.direction.x, -0.008f);
    EXPECT_FLOAT_EQ(forward.offset.x, -0.5f * size.x);
}

TEST_F(PlayerMovement, HalfSizeComesFromTheSpriteWhicheverWayItFaces) {
    Load();
    // The default player faces left, and its width must still come out positive: 5 x 0.01459 / 2
    // is 0.036475, and 8 x 0.025 / 2 is 0.1.
    const Vector2D half = player->GetHalfSize();
    EXPECT_FLOAT_EQ(half.x, 5.0f * 0.01459f * 0.5f);
    EXPECT_FLOAT_EQ(half.y, 8.0f * 0.025f * 0.5f);
}

} // namespace
} // namespace player_test

namespace player_test {
namespace {

TEST_F(PlayerMovement, APlayerWithoutBodyOrControllerStaysStillEvenWhenSwitchedOn) {
    // The capture has to exist before SetupComponents, which reports the missing components.
    LogCapture log;
    document.Parse(("<Root>" + Gridbox(60, 35, "<Mesh/><Player/>") + "</Root>").c_str());
    list = std::make_unique<EntityList>();
    list->LoadLevel(document);
    list->SetupComponents();
    EXPECT_GE(log.CountContaining("Could not find required component Rigidbody for component type Player"), 1);
    EXPECT_GE(log.CountContaining("Could not find required component Controller for component type Player"), 1);
    PlayerC& still = *list->GetPlayer()->GetComponent<PlayerC>();
    EXPECT_TRUE(still.IsDisabled());
    // Switching the component on by hand makes the following frames, Crouch and Kill run without a
    // body or controller. They must get through that, and the death must still hide the mesh.
    still.SetDisabled(false);
    Frames(3);
    still.Crouch();
    still.Kill(nullptr);
    EXPECT_TRUE(still.IsDead());
    EXPECT_TRUE(list->GetPlayer()->GetComponent<MeshC>()->GetMesh().hidden);
}

} // namespace
} // namespace player_test
