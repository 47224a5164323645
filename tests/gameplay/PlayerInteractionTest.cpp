/*
 * Checks what the player does with objects it touches: switches, lamps, touch triggers, characters
 * and doors. The XML helpers build a trigger around the resting player, and its events set a
 * global variable, which is how a test sees that they ran. Use happens on the release of the
 * interact key, not on the press, so the tests step frames with the key down and again with it up.
 * The variables live in a shared singleton and are cleared before each test of the fixture.
 */
#include "PlayerTestLevel.h"

#include "gameplay/InteractableC.h"
#include "render/LightC.h"

namespace player_test {
namespace {

// A static trigger of 3 x 3 tiles around the resting player's middle.
std::string TriggerAtPlayer(const std::string& components) {
    return Gridbox(60, 34, components + "<Rigidbody><floats><Mass>0</Mass></floats><bools><Blocking>false"
                                        "</Blocking></bools><vec2ds><Hitbox_Size x=\"3\" y=\"3\"/></vec2ds>"
                                        "</Rigidbody>");
}

// An event list setting a global variable to 1.
std::string SetVariable(const std::string& list, const std::string& variable) {
    // The list name becomes the XML tag, so it must be the event field the component reads, such
    // as Interact_Trigger. An unset variable reads as 0, so 1 shows that the list ran.
    return "<" + list + " size=\"1\"><Set_Global_Variable><strings><Variable_Name>" + variable +
           "</Variable_Name></strings><floats><Value>1</Value></floats></Set_Global_Variable></" + list + ">";
}

// An interactable with the given field groups (its event lists go in `lists`) and further components.
std::string InteractableXml(const std::string& fields, const std::string& lists, const std::string& more = "") {
    return "<Mesh/><Interact>" + fields + "<vecEvents>" + lists + "</vecEvents></Interact>" + more;
}

// A lamp switch: an interactable whose trigger sets "Switched".
std::string LampSwitch(bool interactable) {
    // Without the flag the Mesh and Interact components are left out but the events stay, so a
    // test can show that events alone do not make an object usable.
    return TriggerAtPlayer(std::string(interactable ? "<Mesh/><Interact/>" : "") +
                           "<EventObject><vecEvents><InteractEvent size=\"1\"><Set_Global_Variable><strings>"
                           "<Variable_Name>Switched</Variable_Name></strings><floats><Value>1</Value></floats>"
                           "</Set_Global_Variable></InteractEvent></vecEvents></EventObject>");
}

std::string Lamp(const char* id, bool on) {
    return TriggerAtPlayer(std::string("<Identifier><strings><ID>") + id + "</ID></strings></Identifier><Light><bools>"
                           "<Turned_On>" + (on ? "true" : "false") + "</Turned_On></bools></Light>");
}

class PlayerInteraction : public PlayerLevel {
protected:
    PlayerInteraction() { Global().ClearGlobalVariables(); }

    static GlobalState& Global() { return Model::Instance()->GetGlobalState(); }

    // Interact pressed for a frame, then released.
    void TapInteract() {
        // Press and release need a frame each, because the player acts on the change from held to
        // released.
        Hold(kKeyE, true);
        Frame();
        Hold(kKeyE, false);
        Frame();
    }

    // Takes the first light in the list, so the loaded level must hold at least one; front on an
    // empty list is undefined.
    LightC& LampLight() const { return *list->GetComponents(ComponentTypes::Light).front()->GetOwner()->GetComponent<LightC>(); }
};

TEST_F(PlayerInteraction, ReleasingInteractAtASwitchRunsItsTrigger) {
    Load("", LampSwitch(true));
    Settle();
    Hold(kKeyE, true);
    Frames(3);
    // Three frames with the key down leave the variable at 0, which rules out a trigger on the
    // press or while holding.
    EXPECT_EQ(Global().GetGlobalVariable("Switched"), 0);
    Hold(kKeyE, false);
    Frame();
    Frames(2);
    EXPECT_EQ(Global().GetGlobalVariable("Switched"), 1);
}

TEST_F(PlayerInteraction, OnlyInteractableObjectsAreUsedAndOnlyWithControls) {
    Load("", LampSwitch(false));
    Settle();
    TapInteract();
    Frames(2);
    EXPECT_EQ(Global().GetGlobalVariable("Switched"), 0);

    Load("", LampSwitch(true));
    Settle();
    player->DisableControls();
    TapInteract();
    Frames(2);
    EXPECT_EQ(Global().GetGlobalVariable("Switched"), 0);
    // The same level and switch now work, so the missing controls were the only thing that held
    // back the earlier tap.
    player->EnableControls();
    Frame();
    TapInteract();
    Frames(2);
    EXPECT_EQ(Global().GetGlobalVariable("Switched"), 1);
}

TEST_F(PlayerInteraction, StandingInASwitchedOnLightLightsThePlayer) {
    Load("", Lamp("Light_Hall", true));
    Settle();
    EXPECT_TRUE(player->IsLit());
    EXPECT_EQ(player->GetCurrentLight(), &LampLight());

    LampLight().Turn_Off();
    Frame();
    EXPECT_FALSE(player->IsLit());
    EXPECT_EQ(player->GetCurrentLight(), nullptr);

    LampLight().Turn_On();
    Frame();
    EXPECT_TRUE(player->IsLit());

    // The lamp stays on here, so the light is lost only because the player has left its trigger.
    player->SetBodyPosition(Vector2D(0.5f, PlayerPosition().y));
    Frames(2);
    EXPECT_FALSE(player->IsLit());
    EXPECT_EQ(player->GetCurrentLight(), nullptr);
}

TEST_F(PlayerInteraction, OnlyObjectsNamedLightAndSwitchedOnLight) {
    struct Case {
        const char* id;
        bool on;
    };
    // Each name or switch fails by one thing: a lit lamp with another name, a lit one a letter
    // short of Light, and a properly named one that is off. The last level shows that Light with
    // nothing after it is enough.
    const Case cases[] = {{"Lamp_Hall", true}, {"Ligh", true}, {"Light", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Load("", Lamp(c.id, c.on));
        Settle();
        EXPECT_FALSE(player->IsLit());
    }
    Load("", Lamp("Light", true));
    Settle();
    EXPECT_TRUE(player->IsLit());
}

TEST_F(PlayerInteraction, UsingAnObjectWithoutItsOwnSoundPlaysThePlayersAndStopsTheWalk) {
    Load("",
         TriggerAtPlayer(InteractableXml("<bools><Has_Sound>false</Has_Sound></bools>",
                                         SetVariable("Interact_Trigger", "Used"))));
    Settle();
    Hold(kKeyD, true);
    Frame();
    ASSERT_TRUE(player->IsWalking());
    Hold(kKeyE, true);
    Frame();
    Hold(kKeyE, false);
    // Silences what already plays between the key change and the frame that handles it, so the
    // effect found afterwards must come from the use.
    Audio().StopAllSFX();
    Frame();
    EXPECT_EQ(Global().GetGlobalVariable("Used"), 1);
    EXPECT_TRUE(EffectPlaying(kBreathEnd)); // the player's default Interact_SoundID, 4
    EXPECT_FALSE(player->IsWalking());
    EXPECT_EQ(animator->GetCurrentState(), Idle);
}

TEST_F(PlayerInteraction, ATouchTriggerRunsOnContactAndStopsTheWalk) {
    // The trigger stands three columns to the right, out of reach at rest, and the player starts
    // out facing it.
    Load("<floats><Walk_Speed>32</Walk_Speed></floats><bools><Start_Flipped>false</Start_Flipped></bools>",
         Gridbox(63, 34,
                 InteractableXml("<bools><Can_Trigger>true</Can_Trigger></bools>", SetVariable("Touch_Trigger", "Touched")) +
                     "<Rigidbody><floats><Mass>0</Mass></floats><bools><Blocking>false</Blocking></bools></Rigidbody>"));
    Settle();
    EXPECT_EQ(Global().GetGlobalVariable("Touched"), 0);
    Hold(kKeyD, true);
    int steps = 0;
    // The step limit keeps a trigger that never runs from hanging the test; the assertion after
    // the loop then reports it.
    while (Global().GetGlobalVariable("Touched") == 0 && steps < 120) {
        Frame();
        ++steps;
    }
    ASSERT_LT(steps, 120);
    // D is still held, so the walk was ended by the trigger and not by a release.
    EXPECT_FALSE(player->IsWalking());
    EXPECT_EQ(animator->GetCurrentState(), Idle);
    EXPECT_FALSE(LoopPlaying(kWalkLoop));
}

TEST_F(PlayerInteraction, OnlyTheFirstOfSeveralTouchedObjectsIsIndicated) {
    // Both hitboxes are 3 tiles wide and one column apart, so the player touches both. A sum of 1
    // rules out no indication as well as two.
    Load("", TriggerAtPlayer(InteractableXml("", "")) + Gridbox(61, 34, InteractableXml("", "") + Body(3, 3, 0, 0, false)));
    Settle();
    int indicating = 0;
    for (Component* interactable : list->GetComponents(ComponentTypes::Interact)) {
        indicating += static_cast<InteractableC*>(interactable)->IsIndicating() ? 1 : 0;
    }
    EXPECT_EQ(indicating, 1);
}

TEST_F(PlayerInteraction, ACharacterIsWalkedPastTurnedToAndTalkedTo) {
    // The character faces left and stands to the player's right.
    Load("<floats><Walk_Speed>32</Walk_Speed></floats><bools><Start_Flipped>false</Start_Flipped></bools>",
         Gridbox(62, 34,
                 "<Mesh><bools><Facing_left>true</Facing_left></bools></Mesh><Interact><bools><Is_NPC>true</Is_NPC>"
                 "<Delay_Interact>false</Delay_Interact></bools><vecEvents>" +
                     SetVariable("Interact_Trigger", "Talked") + "</vecEvents></Interact>" + Body(3, 3, 0, 0, false)));
    Settle();
    Hold(kKeyE, true);
    Frame();
    Hold(kKeyE, false);
    Frame();
    // The player started facing right, towards the character, and has turned left to walk to the
    // side the character looks at. Controls are off meanwhile, so keys cannot disturb the walk.
    EXPECT_TRUE(player->IsFlipped());
    EXPECT_TRUE(mesh->IsFacingLeft());
    EXPECT_FALSE(player->AreControlsEnabled());
    EXPECT_EQ(animator->GetCurrentState(), Walk);
    const float start = PlayerPosition().x;
    int steps = 0;
    while (Global().GetGlobalVariable("Talked") == 0 && steps < 300) {
        Frame();
        ++steps;
    }
    ASSERT_LT(steps, 300);
    // It ends left of where it began and faces right again, towards the character, with its
    // controls returned once the talk event has run.
    EXPECT_LT(PlayerPosition().x, start);
    EXPECT_FALSE(player->IsFlipped());
    EXPECT_TRUE(player->AreControlsEnabled());
}

TEST_F(PlayerInteraction, UsingADoorSendsThePlayerThroughIt) {
    // The door has no Interact_Trigger of its own; use reaches the LevelTransit component, which
    // runs its Event_List and puts Door_ID 3 into the global state.
    Load("", TriggerAtPlayer(InteractableXml("", "", "<LevelTransit><ints><Door_ID>3</Door_ID></ints><vecEvents>" +
                                                           SetVariable("Event_List", "Opened") +
                                                           "</vecEvents></LevelTransit>")));
    Settle();
    TapInteract();
    Frame();
    EXPECT_EQ(Global().GetGlobalVariable("Opened"), 1);
    EXPECT_EQ(Global().doorId, 3);
}

} // namespace
} // namespace player_test
