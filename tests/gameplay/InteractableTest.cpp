/*
 * Tests what an interactable does when it is used, touched, indicated, hit or destroyed, and what
 * it passes on to the text box, animator, creator and particles around it. Helpers put together
 * level XML around an object called Lamp, and the tests call the component directly, then advance
 * frames so that event lists can run. Those lists record their names in one shared trace, which is
 * compared as a whole, so order and repeats count. The trace and the saved values outlive a single
 * level and have to be cleared between tests.
 */
#include <algorithm>
#include <utility>

#include <tinyxml2.h>

#include "ControllerXml.h"
#include "GameplayFiles.h"
#include "TextBoxLevel.h"
#include "core/Model.h"
#include "gameplay/InteractableC.h"
#include "gameplay/NotesC.h"
#include "render/AnimatorC.h"
#include "render/MeshC.h"
#include "render/ParticleSystemC.h"
#include "render/TextC.h"
#include "render/Texture.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/ScopedFactory.h"
#include "support/TagEvent.h"
#include "world/EntityList.h"
#include "world/Factories.h"
#include "world/IdentifierC.h"
#include "world/TransformC.h"

namespace {

using gameplay_xml::Gridbox;
using gameplay_xml::Identified;

// Shared by all tests here. The fixture empties it before each test, and a test that loops over
// several levels has to empty it itself.
std::vector<std::string>& trace = TagEvent::Recorded();

// Every event list of the interactable records its own name.
const std::string kTaggedLists =
    Fields("vecEvents", TaggedList("Interact_Trigger", "interact") + TaggedList("Touch_Trigger", "touch") +
                            TaggedList("Indicate_Trigger", "indicate") + TaggedList("Stop_Indicate", "stop"));

// Two states of one frame each, so the current state tells whether the first interaction has
// started the animation: 0 before, 1 after.
const std::string kAnimator = "<Animator>" +
                              Fields("ints", "<Columns>2</Columns><Number_Of_Frames>2</Number_Of_Frames>"
                                             "<Persistent_State>-1</Persistent_State>") +
                              Fields("vecints", "<States size=\"2\"><Item0>0</Item0><Item1>1</Item1></States>") +
                              "</Animator>";

// The object "Lamp": a sprite, an interactable with the given field groups, further components.
std::string Lamp(const std::string& interactFields, const std::string& more = "",
                 int number = TextBoxLevel::kObjectCell) {
    // The field groups go inside the Interact element, while further components follow it as
    // siblings within the same object.
    return Gridbox(number, Identified("Lamp") + "<Mesh>" + Fields("strings", "<Texture>Sprites/gridbox.png</Texture>") +
                               "</Mesh><Interact>" + interactFields + "</Interact>" + more);
}

// A creator whose object 0 is the prefab "Spark" (an object with that identifier).
const std::string kCreator = "<Creator>" + Fields("vecstrings", Names("Objects", {"Spark"})) + "</Creator>";
// The prefab's name is what the creator asks for; the identifier inside it is what Sparks counts.
// Both have to stay "Spark" for the spawn tests to work.
const TextBoxLevel::Files kSparkPrefab = {
    {"SaveFile/Prefabs/Spark.xml", "<Root><Prefab Name=\"Spark\">" + Identified("Spark") + "</Prefab></Root>"}};

// Counts identifiers in the live entity list, so a second spawn shows up as 2, which a lookup by
// ID could not reveal. The cast relies on the list returning only components of the requested
// type.
int Sparks(TextBoxLevel& level) {
    int sparks = 0;
    for (const Component* identifier : level.List().GetComponents(ComponentTypes::Identifier)) {
        sparks += static_cast<const IdentifierC*>(identifier)->id == "Spark";
    }
    return sparks;
}

std::string Box(const std::string& vec2ds = "") {
    return TextBoxObject(TextBoxLevel::kBoxCell, "Sprites/gridbox.png", Fields("vec2ds", vec2ds));
}

// An empty argument means no message at all, not one empty message. Both lists are written either
// way.
std::string Texts(const std::string& oneTime, const std::string& messages) {
    std::vector<std::string> once;
    std::vector<std::string> always;
    if (!oneTime.empty()) {
        once.push_back(oneTime);
    }
    if (!messages.empty()) {
        always.push_back(messages);
    }
    return Fields("vecstrings", Names("One_Time_Messages", once) + Names("Messages", always));
}

// An event list of one "Activate_Function" calling a component's function on the object with that ID.
EventList CallOn(const std::string& target, const std::string& componentType, const std::string& function,
                 const std::string& arguments = "") {
    const std::string call = "<Activate_Function>" + Fields("strings", "<Object_ID>" + target + "</Object_ID>") +
                             "<callableFunctions><Function componentType=\"" + componentType + "\"><" + function + ">" +
                             arguments + "</" + function + "></Function></callableFunctions></Activate_Function>";
    // The first child element is the Activate_Function element itself, from which the event loads
    // its target and call. The event has to be created by name before it can load anything.
    tinyxml2::XMLDocument document;
    document.Parse(call.c_str());
    EventList list;
    list.push_back(CreateEventNamed("Activate_Function"));
    list.back()->Load(document.FirstChildElement());
    return list;
}

// Arguments are given by position and type: Item1 in the bools group is the function's first
// argument.
EventList ToggleNpcCall(const std::string& target) {
    return CallOn(target, "Interact", "Toggle_NPC", Fields("bools", "<Item1>true</Item1>"));
}

// Waits for the whole page, closes the box and lets the second it takes to reopen pass.
void CloseAndWait(TextBoxLevel& level, NotesC& box) {
    // The page has to be revealed before the key press can close the box. A failed ASSERT leaves
    // only this helper, and the calling test carries on.
    level.RevealPage(box);
    level.Tap(TextBoxLevel::kInteractKey);
    ASSERT_FALSE(box.IsOpen());
    // The headless clock counts 60 frames to a second.
    level.Frame(60);
}

// Saved values live in the global model and would otherwise carry over, so they are cleared on
// both sides: before, against what an earlier test left, and after, for the tests that follow.
class Interactable : public ::testing::Test {
protected:
    Interactable() {
        trace.clear();
        Model::Instance()->GetGlobalState().ClearAllSavedValues();
    }
    ~Interactable() override { Model::Instance()->GetGlobalState().ClearAllSavedValues(); }

    // While the fixture lives, the factory entry for Wait events creates TagEvent objects. As a
    // member it is in place before a test body loads its level, which matters because events are
    // created during loading. Real waiting is therefore not available in these tests.
    ScopedFactory<EventFactoryMap> wait{EventFactories(), EventTypes::Wait, &Create<TagEvent, Event>};
};

using Trace = std::vector<std::string>;

} // namespace

TEST_F(Interactable, TouchRunsBothListsButNeverTheFirstInteractionEffects) {
    // Both argument values are tried because Can_Trigger, not the argument, is what matters here.
    // Even Interact(false) leaves the animator in state 0, although Has_Animation is set; the next
    // test omits Can_Trigger and does reach state 1.
    for (bool touched : {true, false}) {
        trace.clear();
        TextBoxLevel level(
            PlayerObject(TextBoxLevel::kPlayerCell) + Box() +
            Lamp(Fields("bools", "<Can_Trigger>true</Can_Trigger><Has_Animation>true</Has_Animation>") + kTaggedLists,
                 kAnimator));
        InteractableC& lamp = level.Get<InteractableC>("Lamp");
        lamp.Interact(touched);
        lamp.RunTouchTrigger();
        level.Frame(3);
        EXPECT_EQ(trace, (Trace{"interact", "touch"})) << touched;
        EXPECT_EQ(level.Get<AnimatorC>("Lamp").GetCurrentState(), 0) << touched;
    }
}

TEST_F(Interactable, FirstInteractionStartsTheAnimationOnce) {
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) + Box() +
                       Lamp(Fields("bools", "<Has_Animation>true</Has_Animation>") + kTaggedLists, kAnimator));
    InteractableC& lamp = level.Get<InteractableC>("Lamp");
    AnimatorC& animator = level.Get<AnimatorC>("Lamp");
    lamp.Interact(false);
    EXPECT_EQ(animator.GetCurrentState(), 1);
    // Puts the animator back by hand, so that a second start would be visible as state 1. The
    // second interaction leaves it at 0 but still runs its event list, hence two entries in the
    // trace.
    animator.Change_State(0, true);
    level.Frame();
    lamp.Interact(false);
    EXPECT_EQ(animator.GetCurrentState(), 0);
    level.Frame(3);
    EXPECT_EQ(trace, (Trace{"interact", "interact"}));
}

TEST_F(Interactable, OneTimeMessagesFirstThenMessagesOnEveryLaterInteraction) {
    // Set before the level is created, so that the reopening delay is measured in frames and not
    // in real time.
    ScopedEnv headless("KESTRUNE_HEADLESS", "1");
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) + Box() +
                       Lamp(Fields("bools", "<Is_NPC>true</Is_NPC>") + Texts("Hello there.", "Lovely night."),
                            "<Text>" + Fields("vec3ds", "<Color x=\"1\" y=\"1\" z=\"1\" w=\"1\"/>") + "</Text>"));
    InteractableC& lamp = level.Get<InteractableC>("Lamp");
    NotesC& box = level.Get<NotesC>("Text_Window_S");
    std::vector<std::string> pages;
    // The first visit uses up the one-time message; the second and third both get the ordinary
    // one, which is not consumed.
    for (int visit = 0; visit < 3; ++visit) {
        lamp.Interact(false);
        ASSERT_TRUE(box.IsOpen()) << visit;
        pages.push_back(box.GetReveal().Page());
        EXPECT_TRUE(box.IsTalking());
        // The box is open: another interaction leaves it as it is.
        lamp.Interact(false);
        EXPECT_EQ(box.GetReveal().Page(), pages.back());
        CloseAndWait(level, box);
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"Hello there.", "Lovely night.", "Lovely night."}));
    EXPECT_TRUE(lamp.One_Time_Messages.empty());
    // The text was loaded with an alpha of 1, so the 0 is not simply the loaded value.
    EXPECT_EQ(level.Get<TextC>("Lamp").color.w, 0.0f);
}

TEST_F(Interactable, ReopeningWaitsASecondAfterTheCloseButEventsOpenAtOnce) {
    ScopedEnv headless("KESTRUNE_HEADLESS", "1");
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) + Box() + Lamp(Texts("", "Again?")));
    InteractableC& lamp = level.Get<InteractableC>("Lamp");
    NotesC& box = level.Get<NotesC>("Text_Window_S");
    lamp.Interact(false);
    ASSERT_TRUE(box.IsOpen());
    level.RevealPage(box);
    // The close falls in the first frames of a whole second of the headless clock.
    while (Model::Instance()->GetWindow().GetFrame() % 60 != 0) {
        Model::Instance()->GetWindow().AdvanceFrame();
    }
    level.Tap(TextBoxLevel::kInteractKey);
    ASSERT_FALSE(box.IsOpen());
    lamp.Interact(false);
    EXPECT_FALSE(box.IsOpen());
    // The edge lies between 57 and 58 frames after the tap. The interaction refused at 57 does not
    // restart the delay, since the box opens just one frame later.
    level.Frame(57);
    lamp.Interact(false);
    EXPECT_FALSE(box.IsOpen());
    level.Frame();
    lamp.Interact(false);
    EXPECT_TRUE(box.IsOpen());

    level.RevealPage(box);
    level.Tap(TextBoxLevel::kInteractKey);
    ASSERT_FALSE(box.IsOpen());
    // The lines are set before opening, because no interactable supplies them here. No frame has
    // passed since the close, so an ordinary interaction would still be refused; the second
    // argument of Open marks the request as coming from an event.
    box.SetLines({"From an event"});
    box.Open(ComponentMessage{NotesC::kOpenRequest, 1, nullptr}, true);
    EXPECT_TRUE(box.IsOpen());
}

TEST_F(Interactable, OneTimeMessagesAreUsedUpAlsoWithoutATextBox) {
    // There is no text box object in this level. The one-time message is still removed and the
    // interaction's event list still runs, so neither depends on the message being shown.
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) + Lamp(Texts("Only once.", "") + kTaggedLists));
    InteractableC& lamp = level.Get<InteractableC>("Lamp");
    lamp.Interact(false);
    level.Frame();
    EXPECT_TRUE(lamp.One_Time_Messages.empty());
    EXPECT_EQ(trace, (Trace{"interact"}));
}

TEST_F(Interactable, DestroyableObjectSpawnsItsCreatorObjectOnceAndGoesAndItsMessagesStillShow) {
    TextBoxLevel level(
        PlayerObject(TextBoxLevel::kPlayerCell) + Box() +
            Lamp(Fields("bools", "<Destroyable>true</Destroyable>") + Texts("", "It crumbles."), kCreator),
        kSparkPrefab);
    Entity& lamp = level.Object("Lamp");
    NotesC& box = level.Get<NotesC>("Text_Window_S");
    lamp.GetComponent<InteractableC>()->Interact(false);
    // Interact marks both the entity and the component as destroyed at once, but the object stays
    // in the list for now, which makes the repeated call below possible.
    EXPECT_TRUE(lamp.IsDestroyed());
    EXPECT_TRUE(lamp.GetComponent<InteractableC>()->IsDestroyed());
    EXPECT_TRUE(box.IsOpen());
    EXPECT_EQ(box.GetReveal().Page(), "It crumbles.");
    // Again before the list removes the object.
    lamp.GetComponent<InteractableC>()->Interact(false);
    level.RevealPage(box);
    level.Tap(TextBoxLevel::kInteractKey);
    ASSERT_FALSE(box.IsOpen());
    // From here on the checks go through the list and not through the lamp reference, whose object
    // the list has dropped. The box belongs to another object and so outlives the lamp.
    level.Frame();
    EXPECT_EQ(level.List().FindEntity("Lamp"), nullptr);
    // Two interactions, yet one spawn.
    EXPECT_EQ(Sparks(level), 1);
}

TEST_F(Interactable, PickupHitSpawnsTheCreatorObjectOnceAndNotAfterADestroyableSpawn) {
    for (bool destroyable : {false, true}) {
        // The message is needed only in the destroyable pass, where Interact is called.
        const std::string fields =
            destroyable ? Fields("bools", "<Destroyable>true</Destroyable>") + Texts("", "It crumbles.") : "";
        TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) + Lamp(fields, kCreator) +
                               Gridbox(TextBoxLevel::kBoxCell, Identified("Stone") + "<Pickup/>"),
                           kSparkPrefab);
        Entity& lamp = level.Object("Lamp");
        Entity& stone = level.Object("Stone");
        lamp.OnCollision(&level.Object("Player"));
        if (destroyable) {
            lamp.GetComponent<InteractableC>()->Interact(false);
        }
        // Two hits stand for a contact reported more than once. In the first pass they must leave
        // a single Spark between them; in the second, Interact has already used up the spawn, so
        // neither hit may add another.
        lamp.OnCollision(&stone);
        lamp.OnCollision(&stone);
        level.Frame();
        EXPECT_EQ(Sparks(level), 1) << destroyable;
    }
}

TEST_F(Interactable, DestroyedObjectWithSaveStateIsDestroyedAgainOnTheNextVisit) {
    for (bool saved : {true, false}) {
        const std::string lamp = Lamp(Fields("bools", "<Destroyable>true</Destroyable><Save_State>" +
                                                          std::string(saved ? "true" : "false") + "</Save_State>") +
                                      Texts("", "It crumbles."));
        {
            // The inner block ends this level before the second one is created from the same XML.
            // Only the saved values in the global state can then carry the destruction from one
            // visit to the next.
            TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) + lamp);
            level.Get<InteractableC>("Lamp").Interact(false);
            level.Frame();
            EXPECT_EQ(level.List().FindEntity("Lamp"), nullptr);
        }
        TextBoxLevel again(PlayerObject(TextBoxLevel::kPlayerCell) + lamp);
        // Nothing has interacted with the lamp in this level, so a destroyed state comes from
        // loading alone. It is marked first and leaves the list with the next frame.
        EXPECT_EQ(again.Object("Lamp").IsDestroyed(), saved) << saved;
        again.Frame();
        EXPECT_EQ(again.List().FindEntity("Lamp") == nullptr, saved) << saved;
        // Without this, the pass with Save_State off could find the record left by the pass with
        // it on.
        Model::Instance()->GetGlobalState().ClearAllSavedValues();
    }
}

TEST_F(Interactable, ChatOffsetsOfExactlyZeroLeaveTheBoxValues) {
    // The zero test covers the whole vector, not each component. Chat_Text_Offset (3, 0) replaces
    // (5, 6) entirely, giving (3, 0) and not (3, 6), while the two (0, 0) vectors leave the box's
    // own values standing.
    TextBoxLevel level(
        PlayerObject(TextBoxLevel::kPlayerCell) +
        Box("<Offset x=\"0.1\" y=\"-0.1\"/><TextOffset x=\"5\" y=\"6\"/><WrapPosition x=\"0.9\" y=\"0\"/>") +
        Lamp(Fields("vec2ds", "<Chat_Offset x=\"0\" y=\"0\"/><Chat_Text_Offset x=\"3\" y=\"0\"/>"
                              "<Chat_Wrap_Position x=\"0\" y=\"0\"/>") +
             Texts("", "Hi.")));
    level.Get<InteractableC>("Lamp").Interact(false);
    NotesC& box = level.Get<NotesC>("Text_Window_S");
    // Pairs allow an exact comparison of both components in a single check.
    const auto values = [](const Vector2D& v) { return std::make_pair(v.x, v.y); };
    EXPECT_EQ(values(box.Offset), std::make_pair(0.1f, -0.1f));
    EXPECT_EQ(values(box.TextOffset), std::make_pair(3.0f, 0.0f));
    EXPECT_EQ(values(box.WrapPosition), std::make_pair(0.9f, 0.0f));
}

TEST_F(Interactable, PictureOnlyNoteShowsThePictureSizedFromItsPixels) {
    // The lamp has a picture file and no messages, which is what makes the note picture-only.
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) + Box() +
                       Lamp(Fields("strings", "<Notes_Texture_File>Sprites/note_picture.png</Notes_Texture_File>") +
                            Fields("floats", "<Notes_Size>0.5</Notes_Size>")));
    // The picture is written after the level exists, so the textures are reloaded and the loads
    // finished before the interaction. The size is worked out from the pixel dimensions, which
    // have to be known by then.
    WriteSolidPng("Sprites/note_picture.png", 40, 20, {200, 180, 120, 255});
    level.graphics.ReloadTextures();
    level.FinishLoads();
    level.Get<InteractableC>("Lamp").Interact(false);
    NotesC& box = level.Get<NotesC>("Text_Window_S");
    EXPECT_TRUE(box.IsOpen());
    EXPECT_TRUE(box.IsPictureOnly());
    const Mesh& picture = level.Get<MeshC>("Text_Window_S").GetMesh();
    EXPECT_EQ(picture.textureName, "Sprites/note_picture.png");
    // Pixels times Notes_Size times a fixed factor: 40 * 0.5 * 0.01459 = 0.2918 wide and 20 * 0.5
    // * 0.01459 = 0.1459 high.
    EXPECT_FLOAT_EQ(picture.GetScale().x, 40.0f * 0.5f * 0.01459f);
    EXPECT_FLOAT_EQ(picture.GetScale().y, 20.0f * 0.5f * 0.01459f);
    // Still drawn in the view it was registered in.
    const std::vector<Mesh*>& meshes = level.graphics.GetView(0)->meshes;
    // Exactly one entry: changing the texture must neither drop the mesh from the view nor
    // register it a second time.
    EXPECT_EQ(std::count(meshes.begin(), meshes.end(), &picture), 1);
}

TEST_F(Interactable, SilencedObjectDoesNothing) {
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) + Box() +
                       Lamp(Texts("Once.", "Always.") + kTaggedLists));
    InteractableC& lamp = level.Get<InteractableC>("Lamp");
    lamp.Silence();
    lamp.Interact(false);
    level.Frame(2);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(level.Get<NotesC>("Text_Window_S").IsOpen());
    // The one-time message is still there, so a silenced interaction does not use it up.
    EXPECT_EQ(lamp.One_Time_Messages.size(), 1u);
}

TEST_F(Interactable, IndicationRunsEachListOncePerChangeAndStopsWhenThePlayerLeaves) {
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) + Lamp(kTaggedLists));
    InteractableC& lamp = level.Get<InteractableC>("Lamp");
    Entity& player = level.Object("Player");
    Entity& lampEntity = level.Object("Lamp");
    // Two frames give a started event list time to record its name before the trace is read.
    const auto step = [&] { level.Frame(2); };
    lamp.StartIndicate();
    // The repeated start and the repeated stop below change nothing, so each list runs only once.
    lamp.StartIndicate();
    step();
    lamp.StopIndicate();
    lamp.StopIndicate();
    step();
    EXPECT_EQ(trace, (Trace{"indicate", "stop"}));

    // Indication is already off here, so blocking adds no further "stop"; the refused start adds
    // no "indicate" either, and the trace stays at two entries.
    lamp.BlockIndicate();
    lamp.StartIndicate();
    step();
    EXPECT_EQ(trace.size(), 2u);
    lamp.UnblockIndicate();
    lamp.StartIndicate();
    step();
    EXPECT_TRUE(lamp.IsIndicating());

    // The player's contact ends: indication stops (not while the component is disabled).
    lamp.SetDisabled(true);
    // One collision followed by two updates without a new one makes a contact that begins and
    // ends.
    lampEntity.OnCollision(&player);
    lampEntity.UpdateCollisions();
    lampEntity.UpdateCollisions();
    EXPECT_TRUE(lamp.IsIndicating());
    lamp.SetDisabled(false);
    // The contact has to be made again, because the earlier one already ended while the component
    // was disabled.
    lampEntity.OnCollision(&player);
    lampEntity.UpdateCollisions();
    lampEntity.UpdateCollisions();
    step();
    EXPECT_FALSE(lamp.IsIndicating());
    EXPECT_EQ(trace, (Trace{"indicate", "stop", "indicate", "stop"}));
}

TEST_F(Interactable, TalkingCharacterTurnsToThePlayer) {
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) +
                       Lamp(Fields("bools", "<Is_NPC>true</Is_NPC><Follow_Player>true</Follow_Player>"), "",
                            TextBoxLevel::kPlayerCell + 3 * 80));
    MeshC& mesh = level.Get<MeshC>("Lamp");
    // A reference into the transform, so assigning to it moves the player directly. The lamp's x
    // is a copy, which is enough as the lamp stays put.
    Vector2D& playerPosition = level.Object("Player").GetTransform().position;
    const float lampX = level.Object("Lamp").GetTransform().position.x;
    struct Case {
        float playerX;
        bool facingLeft;
        float offsetX;
    };
    // An equal x counts as left. The mesh is shared by all cases and keeps its state between them:
    // the last case faces right for a second frame and its offset is still -0.001, so the shift is
    // not added up frame by frame.
    const Case cases[] = {{lampX - 0.1f, true, 0.0f},
                          {lampX, true, 0.0f},
                          {lampX + 0.1f, false, -0.001f},
                          {lampX + 0.2f, false, -0.001f}};
    for (const Case& c : cases) {
        playerPosition.x = c.playerX;
        level.Frame();
        EXPECT_EQ(mesh.IsFacingLeft(), c.facingLeft) << c.playerX;
        EXPECT_FLOAT_EQ(mesh.GetOffset().x, c.offsetX) << c.playerX;
    }
}

TEST_F(Interactable, ToggleNpcIsCallableByName) {
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) + Lamp(""));
    // The events run on the player but name the lamp as their target, so the function is found
    // through the object's ID and not on the caller. The lamp's XML leaves Is_NPC unset.
    level.Object("Player").RunEvents(ToggleNpcCall("Lamp"));
    EXPECT_TRUE(level.Get<InteractableC>("Lamp").Is_NPC);

    LogCapture log;
    // The roles are swapped: the target now has no such function, which is logged once and
    // otherwise ignored.
    level.Object("Lamp").RunEvents(ToggleNpcCall("Player"));
    EXPECT_EQ(log.CountContaining("Could not find function!"), 1);
}

TEST_F(Interactable, FirstInteractionSwitchesTheParticlesOffUnlessTheyArePermanent) {
    for (bool permanent : {false, true}) {
        TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) +
                           Lamp(Fields("bools", "<Perma_Particles>" + std::string(permanent ? "true" : "false") +
                                                    "</Perma_Particles>"),
                                "<ParticleSystem>" + Fields("floats", "<Spawn_Interval>0.05</Spawn_Interval>") +
                                    Fields("ints", "<Amount>3</Amount>") + "</ParticleSystem>"));
        const ParticleSystemC& particles = level.Get<ParticleSystemC>("Lamp");
        level.Frame(40);
        // Particles must exist before the interaction, or a count of zero at the end would prove
        // nothing.
        ASSERT_GT(particles.AliveCount(), 0u);
        level.Get<InteractableC>("Lamp").Interact(false);
        // Three seconds at 60 frames each give particles that are already alive time to expire. A
        // count above zero after that means the system is still spawning.
        level.Frame(180);
        EXPECT_EQ(particles.AliveCount() > 0, permanent) << permanent;
    }
}
