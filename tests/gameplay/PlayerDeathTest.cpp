/*
 * Kills the player in small loaded levels and checks what the death leaves behind: a spawned
 * object, death events, a hidden sprite and lost controls. The first fixture puts a killer on
 * either side of the player and clears the shared global variables, because the events report
 * through the variable Died. The tests call Kill and then step a frame, since the spawned entity
 * is found only once the list has adopted it. The last test runs the player under a renderer,
 * where the camera's frame tint decides whether a kill counts.
 */
#include "PlayerLevelOnScreen.h"

#include "gameplay/CreatorC.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "render/ShadowC.h"
#include "support/LogCapture.h"
#include "support/RenderFixture.h"
#include "world/GeneralCallableFunction.h"

namespace player_test {
namespace {

// Must equal the x of the Offset in kDeathObject; the cases below expect it with either sign.
constexpr float kMarkOffset = 0.01f;

// A death object with an offset to the right and two states.
const char* const kDeathObject =
    "<Mesh><vec2ds><Offset x=\"0.01\" y=\"0.0125\"/></vec2ds></Mesh>"
    "<Animator><ints><Columns>2</Columns><Number_Of_Frames>2</Number_Of_Frames></ints><vecints>"
    "<States size=\"2\"><Item0>0</Item0><Item1>1</Item1></States></vecints></Animator>";

const std::string kDeathEvents =
    "<vecEvents><Death_Events size=\"1\"><Set_Global_Variable><strings><Variable_Name>Died</Variable_Name>"
    "</strings><floats><Value>1</Value></floats></Set_Global_Variable></Death_Events></vecEvents>";

std::string KillerAt(int column, const char* id) {
    return Gridbox(column, 35, std::string("<Identifier><strings><ID>") + id + "</ID></strings></Identifier>");
}

class PlayerDeath : public PlayerLevel {
protected:
    PlayerDeath() : prefabs(PlayerPrefabs::Components{{"PlayerDeath", kDeathObject}}) {
        // The global state is a singleton that outlives a test, so a Died left at 1 by an earlier
        // one would hide events that did not run.
        Model::Instance()->GetGlobalState().ClearGlobalVariables();
    }

    // The player with the death object as the creator's template 1.
    void LoadDying(bool flipped, const std::string& more = "") {
        // The text in more lands inside the bools group, so it can hold only further bool fields.
        Load(std::string("<bools><Start_Flipped>") + (flipped ? "true" : "false") + "</Start_Flipped>" + more +
                 "</bools>" + kDeathEvents,
             KillerAt(70, "Right") + KillerAt(50, "Left"));
    }

    // The entity the death spawned, once the list has adopted it.
    Entity* DeathObject() const {
        for (const auto& entity : list->GetEntities()) {
            if (entity.get() != list->GetPlayer() && entity->GetComponent<AnimatorC>() != nullptr) {
                return entity.get();
            }
        }
        return nullptr;
    }

    // Reads the state from the saved fields, not the one playing; -1 means the field is missing
    // and equals no expected state.
    static int SavedDefaultState(AnimatorC& animator) {
        for (const auto& field : animator.GetFields().ints) {
            if (field.name == "Default_State") {
                return field.cache;
            }
        }
        return -1;
    }

    static int Died() { return Model::Instance()->GetGlobalState().GetGlobalVariable("Died"); }

    PlayerPrefabs prefabs;
};

TEST_F(PlayerDeath, DeathObjectFacesAndPosesByWhereTheKillerStands) {
    struct Case {
        bool flipped;
        const char* killer;
        int state;
        float offsetX;
    };
    // State 0 is for a killer in front, state 1 for one behind or none. The offset points to the
    // killer's side, or behind the player without a killer: facing right with the killer at Left
    // gives state 1 and -0.01, facing left with the same killer gives state 0 and -0.01.
    const Case cases[] = {
        {false, nullptr, 1, -kMarkOffset}, {false, "Right", 0, kMarkOffset}, {false, "Left", 1, -kMarkOffset},
        {true, nullptr, 1, kMarkOffset},   {true, "Left", 0, -kMarkOffset},  {true, "Right", 1, kMarkOffset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flipped ? "facing left, killer " : "facing right, killer ") +
                     (c.killer != nullptr ? c.killer : "none"));
        LoadDying(c.flipped);
        Settle();
        Model::Instance()->GetGlobalState().ClearGlobalVariables();
        player->Kill(c.killer != nullptr ? list->FindEntity(c.killer) : nullptr);
        Frame();
        Entity* object = DeathObject();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetTransform().position.x, body->Position.x);
        // The object's facing is the opposite of the player's, whichever side the killer is on.
        EXPECT_EQ(object->GetComponent<MeshC>()->IsFacingLeft(), !c.flipped);
        EXPECT_FLOAT_EQ(object->GetComponent<MeshC>()->GetOffset().x, c.offsetX);
        EXPECT_EQ(SavedDefaultState(*object->GetComponent<AnimatorC>()), c.state);
        EXPECT_EQ(Died(), 1);
    }
}

TEST_F(PlayerDeath, KillEndsControlHidesThePlayerAndRestartsTheMusicNextTime) {
    LoadDying(false, "");
    Settle();
    Hold(kKeyD, true);
    Frames(5);
    ASSERT_TRUE(LoopPlaying(kWalkLoop));
    player->Kill(nullptr);
    EXPECT_TRUE(player->IsDead());
    EXPECT_FALSE(player->AreControlsEnabled());
    EXPECT_TRUE(mesh->GetMesh().hidden);
    EXPECT_TRUE(list->GetPlayer()->GetComponent<ShadowC>()->GetMesh().hidden);
    EXPECT_FALSE(LoopPlaying(kWalkLoop));
    EXPECT_TRUE(EffectPlaying(kHurt));
    EXPECT_TRUE(Model::Instance()->GetGlobalState().restartMusic);
    // Taken before the next step. D stays held for the 30 frames, so a player still in control
    // would not drop below half of this speed.
    const float speed = body->Velocity.x;
    Frames(30);
    // The held walking key no longer pushes the body.
    EXPECT_LT(body->Velocity.x, speed / 2.0f);
}

TEST_F(PlayerDeath, GodModeOnlyMarksThePlayerDeadAndASecondKillIsIgnored) {
    LoadDying(false, "");
    Settle();
    // Set as the cheat sets it: outside cheat mode the next step switches it off again.
    player->God_Mode = true;
    player->Kill(list->FindEntity("Right"));
    Frame();
    EXPECT_TRUE(player->IsDead());
    EXPECT_TRUE(player->AreControlsEnabled());
    EXPECT_FALSE(mesh->GetMesh().hidden);
    EXPECT_EQ(DeathObject(), nullptr);
    EXPECT_EQ(Died(), 0);
    EXPECT_FALSE(player->God_Mode);
    // God mode is off by now, so only the earlier death can stop this kill from hiding the player
    // and spawning the object.
    player->Kill(nullptr);
    Frame();
    EXPECT_FALSE(mesh->GetMesh().hidden);
    EXPECT_EQ(DeathObject(), nullptr);
}

TEST_F(PlayerDeath, NoDeathObjectMeansNoDeathEvents) {
    LoadDying(false, "");
    // The level's death object is template 1, so index 5 finds nothing: the player still dies and
    // hides, but Died stays 0.
    player->Death_Prefab_ID = 5;
    LogCapture log;
    player->Kill(nullptr);
    Frame();
    EXPECT_EQ(log.CountContaining("CreateObject failed: object index not found!"), 1);
    EXPECT_TRUE(player->IsDead());
    EXPECT_TRUE(mesh->GetMesh().hidden);
    EXPECT_EQ(Died(), 0);
}

TEST_F(PlayerDeath, PlayerDeathCallableKillsWithoutAKiller) {
    LoadDying(true, "");
    Settle();
    for (const auto& function : player->GetFunctions()) {
        if (function->GetName() == "Player_Death") {
            function->Invoke(list->GetPlayer());
        }
    }
    Frame();
    EXPECT_TRUE(player->IsDead());
    ASSERT_NE(DeathObject(), nullptr);
    EXPECT_EQ(SavedDefaultState(*DeathObject()->GetComponent<AnimatorC>()), 1);
}

} // namespace
} // namespace player_test

namespace player_test {
namespace {

// The player under a renderer whose current view has a camera, for the screen fade.
using PlayerDeathOnScreen = PlayerLevelOnScreen;

TEST_F(PlayerDeathOnScreen, AKillWhileAScreenFadeShowsIsIgnored) {
    Load();
    // The two kills differ only in this tint, so the fade alone accounts for the first one being
    // ignored.
    camera.frameMesh.tint.w = 0.5f;
    player->Kill(nullptr);
    EXPECT_FALSE(player->IsDead());
    EXPECT_FALSE(Model::Instance()->GetGlobalState().restartMusic);

    camera.frameMesh.tint.w = 0.0f;
    player->Kill(nullptr);
    EXPECT_TRUE(player->IsDead());
}

} // namespace
} // namespace player_test
