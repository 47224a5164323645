/*
 * Checks the player's footstep and breathing sounds on a small level parsed from XML text. A test
 * loads the level, lets the player settle on the floor, then drives it with held keys, direct
 * method calls or callables looked up by name. Results are read back as the volume of an effect or
 * loop in the shared audio object, and footstep events are seen through the global variable
 * "Stepped". Times are counted in frames of 1/60 s.
 */
#include "PlayerTestLevel.h"

#include "world/GeneralCallableFunction.h"

namespace player_test {
namespace {

// Walk footsteps are effect 0, crouch footsteps effect 1; each footstep sets "Stepped".
const std::string kSpeeds = "<Walk_Speed>32</Walk_Speed><Crouch_Speed>16</Crouch_Speed>";
const std::string kFootstepLists =
    "<vecints><Walk_Footsteps size=\"1\"><Item0>0</Item0></Walk_Footsteps><Crouch_Footsteps size=\"1\"><Item0>1"
    "</Item0></Crouch_Footsteps></vecints>"
    "<vecEvents><Footstep_Events size=\"1\"><Set_Global_Variable><strings><Variable_Name>Stepped</Variable_Name>"
    "</strings><floats><Value>1</Value></floats></Set_Global_Variable></Footstep_Events></vecEvents>";
// Built from the two strings above, so it must stay below them: constants of one source file are
// initialised in the order they are defined.
const std::string kFootsteps = "<floats>" + kSpeeds + "</floats>" + kFootstepLists;

class PlayerSounds : public PlayerLevel {
protected:
    // The global state belongs to the Model singleton and outlives a test, so a "Stepped" left by
    // an earlier one would make a later check pass.
    PlayerSounds() { Global().ClearGlobalVariables(); }

    static GlobalState& Global() { return Model::Instance()->GetGlobalState(); }

    // Frames in which the effect started, each frame beginning with every effect stopped.
    int CountPlays(const char* effect, int frames) {
        int plays = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Without this an effect still sounding from an earlier frame would be counted again.
            // Two starts within one frame count as one.
            Audio().StopAllSFX();
            Frame();
            plays += EffectPlaying(effect) ? 1 : 0;
        }
        return plays;
    }

    // Hides the base fixture's Call: this one loads the arguments into the callable before
    // invoking it, and fails the test when the name is unknown.
    void Call(const std::string& name, const std::string& arguments = "") {
        for (const auto& function : player->GetFunctions()) {
            if (function->GetName() == name) {
                tinyxml2::XMLDocument xml;
                // The wrapping element gives Load a root to read even when there are no arguments.
                xml.Parse(("<F>" + arguments + "</F>").c_str());
                function->Load(xml.FirstChildElement());
                function->Invoke(list->GetPlayer());
                return;
            }
        }
        ADD_FAILURE() << "no callable " << name;
    }

    // An enemy body kept out of the physics world, moved by hand.
    static std::string Enemy(const char* kind) {
        return Gridbox(20, 35, std::string("<") + kind + "/>" +
                                   "<Rigidbody><bools><Add_To_Physics>false</Add_To_Physics></bools></Rigidbody>");
    }

    RigidBodyC& EnemyBody(ComponentType kind) const {
        // Takes the first component of the kind, so the level must hold at least one such enemy.
        return *list->GetComponents(kind).front()->GetOwner()->GetComponent<RigidBodyC>();
    }
};

TEST_F(PlayerSounds, TimedFootstepsRepeatEveryIntervalWhileWalking) {
    Load(kFootsteps);
    Settle();
    Hold(kKeyD, true);
    // The first step at once, then one every 0.3 s: at 0, 0.3, 0.6 and 0.9 s.
    EXPECT_EQ(CountPlays(kStep1, 60), 4);
    EXPECT_FALSE(LoopPlaying(kWalkLoop));
    EXPECT_EQ(Global().GetGlobalVariable("Stepped"), 1);
    Hold(kKeyD, false);
    // Lets the input poll see the released key before the counting starts.
    Frame();
    EXPECT_EQ(CountPlays(kStep1, 60), 0);
}

TEST_F(PlayerSounds, CrouchWalkUsesItsOwnListAndInterval) {
    Load("<floats>" + kSpeeds + "<Crouch_Footstep_Interval>0.5</Crouch_Footstep_Interval></floats>" +
         kFootstepLists);
    Settle();
    player->Crouch();
    // 50 frames last about 0.83 s, so a third step, due at 1.0 s, falls outside the count.
    Hold(kKeyD, true);
    // At once and 0.5 s later.
    EXPECT_EQ(CountPlays(kStep2, 50), 2);
    EXPECT_FALSE(LoopPlaying(kCrouchWalkLoop));
}

TEST_F(PlayerSounds, FootstepsPauseWhileControlsAreOffButLevelWalkKeepsGoing) {
    Load(kFootsteps);
    Settle();
    player->DisableControls();
    // No frame runs between here and the check, so the effect can only come from StartWalkSound
    // itself.
    Audio().StopAllSFX();
    player->StartWalkSound();
    EXPECT_TRUE(EffectPlaying(kStep1));
    // 40 frames are about 0.67 s, room for two intervals of 0.3 s, yet no step may sound.
    EXPECT_EQ(CountPlays(kStep1, 40), 0);
    player->EnableControls();
    // An interval of 0.3 s is 18 frames; the 19th leaves room for rounding, and a second step
    // would need 36.
    EXPECT_EQ(CountPlays(kStep1, 19), 1);

    player->DisableControls();
    // The controls stay off here, so these steps show that a walk started by the callable does not
    // depend on them. A sound made by the call itself would not be counted, as CountPlays silences
    // effects before its first frame.
    Call("Play_Walk", "<floats><Item1>0.2</Item1></floats>");
    // At 0.2, 0.4, 0.6, 0.8 and 1.0 s.
    EXPECT_EQ(CountPlays(kStep1, 61), 5);
    Call("Stop_Walk");
    EXPECT_EQ(CountPlays(kStep1, 30), 0);
}

TEST_F(PlayerSounds, FootstepWhileCrouchedUsesTheCrouchListEvenFromTheWalkTimer) {
    Load(kFootsteps);
    Settle();
    player->Crouch();
    Call("Play_Walk", "<floats><Item1>0.25</Item1></floats>");
    // 0.25 s is 15 frames, so 16 frames hold exactly one step.
    EXPECT_EQ(CountPlays(kStep2, 16), 1);
    Call("Stop_Walk");

    // With an empty crouch list no sound plays, but the footstep events still run.
    player->Crouch_Footsteps.clear();
    // Drops the "Stepped" set by the first half, so the value read below must come from a step
    // with the empty list.
    Global().ClearGlobalVariables();
    Call("Play_Walk", "<floats><Item1>0.25</Item1></floats>");
    EXPECT_EQ(CountPlays(kStep2, 16), 0);
    EXPECT_EQ(Global().GetGlobalVariable("Stepped"), 1);
}

TEST_F(PlayerSounds, BreathQuickensWhileAnEnemyIsWithinRangeInX) {
    struct Case {
        const char* kind;
        ComponentType type;
    };
    const Case kinds[] = {{"EnemyDistort", ComponentTypes::EnemyDistort}, {"EnemyDoll", ComponentTypes::EnemyDoll},
                          {"EnemyMother", ComponentTypes::EnemyMother},   {"EnemyPatrolR", ComponentTypes::EnemyPatrolR},
                          {"EnemyStatic", ComponentTypes::EnemyStatic}};
    for (const Case& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        Load("<floats><Breath_Range>0.125</Breath_Range></floats>", Enemy(kind.kind));
        Call("Toggle_Breath");
        ASSERT_TRUE(player->Toggle_Breath);
        Settle();
        body->SetPosition(Vector2D(0.25f, body->Position.y));
        // Fetched anew in each pass, because Load replaces the entity list and the old bodies go
        // with it.
        RigidBodyC& enemy = EnemyBody(kind.type);

        // 0.25 away, twice the range. The low loop is silent too, since no enemy has been near
        // yet.
        enemy.Position.x = 0.5f;
        Frame();
        EXPECT_FALSE(LoopPlaying(kHighBreath));
        EXPECT_FALSE(LoopPlaying(kLowBreath));

        // 0.25, 0.375 and 0.125 are exact in binary floating point, so rounding cannot blur this
        // boundary.
        enemy.Position.x = 0.375f; // exactly the range away: not near
        Frame();
        EXPECT_FALSE(LoopPlaying(kHighBreath));

        enemy.Position.x = 0.37f;
        Frame();
        EXPECT_TRUE(LoopPlaying(kHighBreath));
        EXPECT_FALSE(LoopPlaying(kLowBreath));

        // 0.12 away on the other side, as 0.37 was on the first: the distance counts without its
        // sign.
        enemy.Position.x = 0.13f;
        Frame();
        EXPECT_TRUE(LoopPlaying(kHighBreath));

        enemy.Position.x = 0.0f;
        // Clears the effects so that the breath end checked below must start in the very frame the
        // enemy leaves the range.
        Audio().StopAllSFX();
        Frame();
        EXPECT_FALSE(LoopPlaying(kHighBreath));
        EXPECT_TRUE(LoopPlaying(kLowBreath));
        EXPECT_TRUE(EffectPlaying(kBreathEnd));
    }
}

TEST_F(PlayerSounds, NoBreathingWithoutTheSwitchOrWithTheDefaultRange) {
    // Each entry gives one of the two settings and leaves the other at its default.
    const char* const fields[] = {"<floats><Breath_Range>0.125</Breath_Range></floats>",
                                  "<bools><Toggle_Breath>true</Toggle_Breath></bools>"};
    for (const char* field : fields) {
        SCOPED_TRACE(field);
        Load(field, Enemy("EnemyStatic"));
        Settle();
        // At distance 0 the enemy would be inside any positive range.
        EnemyBody(ComponentTypes::EnemyStatic).Position.x = body->Position.x;
        Frame();
        EXPECT_FALSE(LoopPlaying(kHighBreath));
    }
}

} // namespace
} // namespace player_test
