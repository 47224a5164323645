/*
 * Runs events that act on other objects, such as lights, meshes, the HUD or a settings button, and
 * checks both the changed components and the logged errors. Most tests use a level whose runner
 * fires the events at entities found by ID; the settings tests build a single entity by hand and
 * let it run the events itself. Where a target is missing, the event is expected to log its error
 * and finish, so that the events queued behind it still run.
 */
#include "EventTestSupport.h"

#include "audio/Audio.h"
#include "gameplay/ButtonC.h"
#include "gameplay/HUDC.h"
#include "render/AnimatorC.h"
#include "render/LightC.h"
#include "render/MeshC.h"

namespace {

// Switched on explicitly, so a lamp found off was turned off by the event under test.
std::string Lamp(const std::string& id) {
    return IdentifierXml(id) + "<Mesh/><Light><bools><Turned_On>true</Turned_On></bools></Light>";
}

// A small level: the event runner at column 60, lamps 10 and 20 columns to its right, a bare entity.
class ObjectEvents : public LevelEventRun {
protected:
    // "Bare" has nothing but its identifier, which makes it the target that exists but lacks the
    // wanted component.
    ObjectEvents() {
        LoadLevel(Gridbox(60, 40, IdentifierXml("Runner")) + Gridbox(70, 40, Lamp("LampNear")) +
                  Gridbox(80, 40, Lamp("LampFar")) + Gridbox(90, 40, IdentifierXml("Bare")) +
                  Gridbox(100, 40, IdentifierXml("HUD") + "<Mesh/><Animator/><HUD/>"));
    }

    // Both helpers dereference without a check: the ID must be in the level and the entity must
    // have the component.
    LightC& LightOf(const char* id) { return *Find(id).GetComponent<LightC>(); }
    MeshC& MeshOf(const char* id) { return *Find(id).GetComponent<MeshC>(); }
};

TEST_F(ObjectEvents, FunctionsAreCalledOnTheEntityOfTheIdentifier) {
    LogCapture log;
    // The first event names an unknown object and the second a lamp. The result 2 means one queue
    // check for each, so the failed lookup does not hold up the next event. The near lamp stays on
    // as the control.
    EXPECT_EQ(Run("<Activate_Function><strings><Object_ID>Nobody</Object_ID></strings><callableFunctions>"
                  "<Function componentType=\"Light\"><Turn_Off/></Function></callableFunctions></Activate_Function>"
                  "<Activate_Function><strings><Object_ID>LampFar</Object_ID></strings><callableFunctions>"
                  "<Function componentType=\"Light\"><Turn_Off/></Function></callableFunctions></Activate_Function>"),
              2);
    EXPECT_EQ(log.CountContaining("ERROR:: Activate_Function: Object \"Nobody\" not found!"), 1);
    EXPECT_FALSE(LightOf("LampFar").IsTurnedOn());
    EXPECT_TRUE(LightOf("LampNear").IsTurnedOn());
}

TEST_F(ObjectEvents, LightsInTheBandAroundTheOwnerGoOff) {
    // A range of 0.5 takes in the lamp 10 columns away and leaves out the one 20 columns away.
    Run("<Activate_Light><floats><Range>0.5</Range></floats></Activate_Light>");
    EXPECT_FALSE(LightOf("LampNear").IsTurnedOn());
    EXPECT_TRUE(LightOf("LampFar").IsTurnedOn());
}

TEST_F(ObjectEvents, ToggleComponentSwitchesTheChosenKindOrSaysWhatIsMissing) {
    LogCapture log;
    // One event for each outcome: the component is found, the entity lacks it, the entity does not
    // exist. The last one gives no type, as the search for the entity already fails.
    Run("<Toggle_Component><componenttypes><Type>Mesh</Type></componenttypes><strings><ID>LampNear</ID></strings>"
        "</Toggle_Component>"
        "<Toggle_Component><componenttypes><Type>Mesh</Type></componenttypes><strings><ID>Bare</ID></strings>"
        "</Toggle_Component>"
        "<Toggle_Component><strings><ID>Nobody</ID></strings></Toggle_Component>");
    EXPECT_TRUE(MeshOf("LampNear").IsDisabled());
    EXPECT_FALSE(MeshOf("LampFar").IsDisabled());
    EXPECT_EQ(log.CountContaining("ERROR:: Bare does not have component type Mesh!"), 1);
    EXPECT_EQ(log.CountContaining("ERROR:: Could not find Entity: Nobody"), 1);
}

TEST_F(ObjectEvents, DestroyMarksTheOwnerOrTheNamedEntity) {
    Run("<Destroy_Object><strings><Object_ID>LampFar</Object_ID></strings></Destroy_Object>");
    // The entity can still be found because Destroy only marks it, and this test never updates the
    // entity list, which would be the time to remove it.
    EXPECT_TRUE(list.FindEntity("LampFar")->IsDestroyed());
    EXPECT_FALSE(runner->IsDestroyed());
    // Without an ID the event marks its own entity. This comes last because it destroys the runner
    // that fires the events.
    Run("<Destroy_Object/>");
    EXPECT_TRUE(runner->IsDestroyed());
}

// One Toggle_HUD element and the state the HUD entity must be in once it has run.
struct HudSwitch {
    const char* events;
    bool visible;
    bool meshHidden;
    bool animatorPaused;
};

TEST_F(ObjectEvents, ToggleHudShowsOrHidesTheHudAndMayHideItsMesh) {
    Entity& hud = *list.FindEntity("HUD");
    // The rows run in order on the same HUD, so each starts from the state the one before left.
    // The first hides everything, the second has to undo that, and the third hides the mesh again
    // while the HUD stays visible and its animator runs.
    const HudSwitch switches[] = {
        {"<Toggle_HUD/>", false, true, true},
        {"<Toggle_HUD><bools><Switch_On>true</Switch_On></bools></Toggle_HUD>", true, false, false},
        {"<Toggle_HUD><bools><Switch_On>true</Switch_On><Disable_Mesh>true</Disable_Mesh></bools></Toggle_HUD>", true,
         true, false},
    };
    for (const HudSwitch& change : switches) {
        EXPECT_EQ(Run(change.events), 1) << change.events;
        EXPECT_EQ(hud.GetComponent<HUDC>()->IsVisible(), change.visible) << change.events;
        EXPECT_EQ(hud.GetComponent<MeshC>()->GetMesh().hidden, change.meshHidden) << change.events;
        EXPECT_EQ(hud.GetComponent<AnimatorC>()->IsPaused(), change.animatorPaused) << change.events;
    }
}

// Uses the plain fixture because its entity list holds no HUD. The count of error lines shows that
// nothing else was logged.
TEST_F(EventRun, ToggleHudWithoutTheHudSaysSoAndFinishes) {
    LogCapture log;
    EXPECT_EQ(Run(ReadEvents("<Toggle_HUD><bools><Switch_On>true</Switch_On></bools></Toggle_HUD>")), 1);
    EXPECT_EQ(log.CountContaining("ERROR:: Toggle_HUD: Object \"HUD\" not found!"), 1);
    EXPECT_EQ(log.ErrorLines().size(), 1u);
}

class SettingsButton : public EventRun {
protected:
    // Runs once before the first test of this fixture, so the audio is ready when the constructor
    // sets the volume.
    static void SetUpTestSuite() { Model::Instance()->GetAudio().Init(); }

    SettingsButton() {
        // Both components get the entity list before they are added, and linking waits until both
        // are there, so that each can find the other.
        auto mesh = CreateComponent(ComponentTypes::Mesh);
        auto button = CreateComponent(ComponentTypes::Button);
        mesh->SetEntityList(&list);
        button->SetEntityList(&list);
        entity.AddComponent(std::move(mesh));
        entity.AddComponent(std::move(button));
        entity.LinkComponents();
        // Neither silent nor full, so that muting and the return to full volume both show as a
        // change.
        Model::Instance()->GetAudio().SetBGMVolume(0.7f);
    }
    // The audio outlives the fixture, so the volume is put back for the tests that follow.
    ~SettingsButton() override { Model::Instance()->GetAudio().SetBGMVolume(1.0f); }

    // The kind goes into the XML as given, which lets a test pass one that does not exist.
    static std::string Toggle(const std::string& kind) {
        return "<Button_Settings_Event><strings><Settings_Type>" + kind +
               "</Settings_Type><Toggled_Mesh>on.png</Toggled_Mesh><Untoggled_Mesh>off.png</Untoggled_Mesh>"
               "</strings></Button_Settings_Event>";
    }
    const std::string& Picture() { return entity.GetComponent<MeshC>()->GetMesh().textureName; }
};

TEST_F(SettingsButton, MusicMutesThenRestoresFullVolumeAndThePictureFollows) {
    Audio& audio = Model::Instance()->GetAudio();
    // The volume goes from 0.7 to 0 and then to 1.0: the second toggle sets full volume and does
    // not bring back the 0.7.
    Run(ReadEvents(Toggle("Music")));
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(), 0.0f);
    EXPECT_EQ(Picture(), "off.png");
    Run(ReadEvents(Toggle("Music")));
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(), 1.0f);
    EXPECT_EQ(Picture(), "on.png");

    LogCapture log;
    // The type is case-sensitive. "music" matches nothing, so the volume stays at 1.0 and two
    // error lines are logged.
    Run(ReadEvents(Toggle("music")));
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(), 1.0f);
    EXPECT_EQ(log.CountContaining("ERROR:: ENUM not found! (\"music\" in Button_Settings_Event Settings_Type)"), 1);
    EXPECT_EQ(log.CountContaining("ERROR:: Please ensure that you have keyed in the correct type!"), 1);
}

} // namespace
