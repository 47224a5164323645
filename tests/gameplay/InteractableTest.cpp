#include <algorithm>
#include <utility>

#include <tinyxml2.h>

#include "TextBoxLevel.h"
#include "core/Model.h"
#include "gameplay/InteractableC.h"
#include "gameplay/NotesC.h"
#include "render/AnimatorC.h"
#include "render/MeshC.h"
#include "render/TextC.h"
#include "render/Texture.h"
#include "support/LogCapture.h"
#include "support/ScopedFactory.h"
#include "world/EntityList.h"
#include "world/Factories.h"
#include "world/TransformC.h"

namespace {

constexpr int kPlayer = 5480;
constexpr int kBox = 5600;
constexpr int kLamp = 5720;
const std::string kLevel = "SaveFile/TextBoxTest.xml";

std::vector<std::string> trace;

// Stands in for "Wait": records its tag when it starts and is done at once.
class TagEvent final : public Event {
public:
    TagEvent() { AddField("Tag", &tag, ""); }
    void Start() override {
        trace.push_back(tag);
        SetDone();
    }
    std::string tag;
};

std::string TaggedList(const std::string& field, const std::string& tag) {
    return "<" + field + " size=\"1\"><Wait>" + Fields("strings", "<Tag>" + tag + "</Tag>") + "</Wait></" + field + ">";
}

// Every event list of the interactable records its own name.
const std::string kTaggedLists =
    Fields("vecEvents", TaggedList("Interact_Trigger", "interact") + TaggedList("Touch_Trigger", "touch") +
                            TaggedList("Indicate_Trigger", "indicate") + TaggedList("Stop_Indicate", "stop"));

const std::string kAnimator = "<Animator>" +
                              Fields("ints", "<Columns>2</Columns><Number_Of_Frames>2</Number_Of_Frames>"
                                             "<Persistent_State>-1</Persistent_State>") +
                              Fields("vecints", "<States size=\"2\"><Item0>0</Item0><Item1>1</Item1></States>") +
                              "</Animator>";

// The object "Lamp": a sprite, an interactable with the given field groups, further components.
std::string Lamp(const std::string& interactFields, const std::string& more = "", int number = kLamp) {
    return Gridbox(number, Identifier("Lamp") + "<Mesh>" + Fields("strings", "<Texture>Sprites/gridbox.png</Texture>") +
                               "</Mesh><Interact>" + interactFields + "</Interact>" + more);
}

std::string Box(const std::string& vec2ds = "") {
    return TextBoxObject(kBox, "Sprites/gridbox.png", Fields("vec2ds", vec2ds));
}

std::string Texts(const std::string& oneTime, const std::string& messages) {
    std::vector<std::string> once;
    std::vector<std::string> always;
    if (!oneTime.empty()) {
        once.push_back(oneTime);
    }
    if (!messages.empty()) {
        always.push_back(messages);
    }
    return Fields("vecstrings", TextList("One_Time_Messages", once) + TextList("Messages", always));
}

// An event list of one "Activate_Function" calling "Toggle_NPC" (true) on the object with that ID.
EventList ToggleNpcCall(const std::string& target) {
    const std::string call = "<Activate_Function>" + Fields("strings", "<Object_ID>" + target + "</Object_ID>") +
                             "<callableFunctions><Function componentType=\"Interact\"><Toggle_NPC>" +
                             Fields("bools", "<Item1>true</Item1>") +
                             "</Toggle_NPC></Function></callableFunctions></Activate_Function>";
    tinyxml2::XMLDocument document;
    document.Parse(call.c_str());
    EventList list;
    list.push_back(CreateEventNamed("Activate_Function"));
    list.back()->Load(document.FirstChildElement());
    return list;
}

class Interactable : public ::testing::Test {
protected:
    Interactable() {
        trace.clear();
        Model::Instance()->GetGlobalState().ClearAllSavedValues();
    }
    ~Interactable() override { Model::Instance()->GetGlobalState().ClearAllSavedValues(); }

    ScopedFactory<EventFactoryMap> wait{EventFactories(), EventTypes::Wait, &Create<TagEvent, Event>};
};

using Trace = std::vector<std::string>;

} // namespace

TEST_F(Interactable, TouchRunsBothListsButNeverTheFirstInteractionEffects) {
    for (bool touched : {true, false}) {
        trace.clear();
        TextBoxLevel level(PlayerObject(kPlayer) + Box() +
                           Lamp(Fields("bools", "<Can_Trigger>true</Can_Trigger><Has_Animation>true</Has_Animation>") +
                                    kTaggedLists,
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
    TextBoxLevel level(PlayerObject(kPlayer) + Box() +
                       Lamp(Fields("bools", "<Has_Animation>true</Has_Animation>") + kTaggedLists, kAnimator));
    InteractableC& lamp = level.Get<InteractableC>("Lamp");
    AnimatorC& animator = level.Get<AnimatorC>("Lamp");
    lamp.Interact(false);
    EXPECT_EQ(animator.GetCurrentState(), 1);
    animator.Change_State(0, true);
    level.Frame();
    lamp.Interact(false);
    EXPECT_EQ(animator.GetCurrentState(), 0);
    level.Frame(3);
    EXPECT_EQ(trace, (Trace{"interact", "interact"}));
}

TEST_F(Interactable, OneTimeMessagesOpenTheBoxFirstHidingTheObjectsText) {
    TextBoxLevel level(PlayerObject(kPlayer) + Box() +
                       Lamp(Fields("bools", "<Is_NPC>true</Is_NPC>") + Texts("Hello there.", "Lovely night."),
                            "<Text>" + Fields("vec3ds", "<Color x=\"1\" y=\"1\" z=\"1\" w=\"1\"/>") + "</Text>"));
    InteractableC& lamp = level.Get<InteractableC>("Lamp");
    NotesC& box = level.Get<NotesC>("Text_Window_S");
    lamp.Interact(false);
    EXPECT_TRUE(box.IsOpen());
    EXPECT_EQ(box.GetReveal().Page(), "Hello there.");
    EXPECT_TRUE(box.IsTalking());
    EXPECT_TRUE(lamp.One_Time_Messages.empty());
    EXPECT_EQ(level.Get<TextC>("Lamp").color.w, 0.0f);

    // The box is still open: the next interaction leaves it as it is.
    lamp.Interact(false);
    EXPECT_EQ(box.GetReveal().Page(), "Hello there.");
}

TEST_F(Interactable, OneTimeMessagesAreUsedUpAlsoWithoutATextBox) {
    TextBoxLevel level(PlayerObject(kPlayer) + Lamp(Texts("Only once.", "") + kTaggedLists));
    InteractableC& lamp = level.Get<InteractableC>("Lamp");
    lamp.Interact(false);
    level.Frame();
    EXPECT_TRUE(lamp.One_Time_Messages.empty());
    EXPECT_EQ(trace, (Trace{"interact"}));
}

TEST_F(Interactable, DestroyableObjectGoesAndItsMessagesStillShow) {
    TextBoxLevel level(PlayerObject(kPlayer) + Box() +
                       Lamp(Fields("bools", "<Destroyable>true</Destroyable>") + Texts("", "It crumbles.")));
    Entity& lamp = level.Object("Lamp");
    lamp.GetComponent<InteractableC>()->Interact(false);
    EXPECT_TRUE(lamp.IsDestroyed());
    EXPECT_TRUE(lamp.GetComponent<InteractableC>()->IsDestroyed());
    NotesC& box = level.Get<NotesC>("Text_Window_S");
    EXPECT_TRUE(box.IsOpen());
    EXPECT_EQ(box.GetReveal().Page(), "It crumbles.");
}

TEST_F(Interactable, DestroyedObjectWithSaveStateIsDestroyedAgainOnTheNextVisit) {
    for (bool saved : {true, false}) {
        const std::string lamp = Lamp(Fields("bools", "<Destroyable>true</Destroyable><Save_State>" +
                                                          std::string(saved ? "true" : "false") + "</Save_State>") +
                                      Texts("", "It crumbles."));
        {
            TextBoxLevel level(PlayerObject(kPlayer) + lamp);
            level.Get<InteractableC>("Lamp").Interact(false);
            level.Frame();
            EXPECT_EQ(level.List().FindEntity("Lamp"), nullptr);
        }
        TextBoxLevel again(PlayerObject(kPlayer) + lamp);
        EXPECT_EQ(again.Object("Lamp").IsDestroyed(), saved) << saved;
        again.Frame();
        EXPECT_EQ(again.List().FindEntity("Lamp") == nullptr, saved) << saved;
        Model::Instance()->GetGlobalState().ClearAllSavedValues();
    }
}

TEST_F(Interactable, ChatOffsetsOfExactlyZeroLeaveTheBoxValues) {
    TextBoxLevel level(PlayerObject(kPlayer) +
                       Box("<Offset x=\"0.1\" y=\"-0.1\"/><TextOffset x=\"5\" y=\"6\"/><WrapPosition x=\"0.9\" y=\"0\"/>") +
                       Lamp(Fields("vec2ds", "<Chat_Offset x=\"0\" y=\"0\"/><Chat_Text_Offset x=\"3\" y=\"0\"/>"
                                             "<Chat_Wrap_Position x=\"0\" y=\"0\"/>") +
                            Texts("", "Hi.")));
    level.Get<InteractableC>("Lamp").Interact(false);
    NotesC& box = level.Get<NotesC>("Text_Window_S");
    const auto values = [](const Vector2D& v) { return std::make_pair(v.x, v.y); };
    EXPECT_EQ(values(box.Offset), std::make_pair(0.1f, -0.1f));
    EXPECT_EQ(values(box.TextOffset), std::make_pair(3.0f, 0.0f));
    EXPECT_EQ(values(box.WrapPosition), std::make_pair(0.9f, 0.0f));
}

TEST_F(Interactable, PictureOnlyNoteShowsThePictureSizedFromItsPixels) {
    TextBoxLevel level(PlayerObject(kPlayer) + Box() +
                       Lamp(Fields("strings", "<Notes_Texture_File>Sprites/note_picture.png</Notes_Texture_File>") +
                            Fields("floats", "<Notes_Size>0.5</Notes_Size>")));
    WriteSolidPng("Sprites/note_picture.png", 40, 20, {200, 180, 120, 255});
    level.graphics.ReloadTextures();
    level.FinishLoads();
    level.Get<InteractableC>("Lamp").Interact(false);
    NotesC& box = level.Get<NotesC>("Text_Window_S");
    EXPECT_TRUE(box.IsOpen());
    EXPECT_TRUE(box.IsPictureOnly());
    const Mesh& picture = level.Get<MeshC>("Text_Window_S").GetMesh();
    EXPECT_EQ(picture.textureName, "Sprites/note_picture.png");
    EXPECT_FLOAT_EQ(picture.GetScale().x, 40.0f * 0.5f * 0.01459f);
    EXPECT_FLOAT_EQ(picture.GetScale().y, 20.0f * 0.5f * 0.01459f);
    // Still drawn in the view it was registered in.
    const std::vector<Mesh*>& meshes = level.graphics.GetView(0)->meshes;
    EXPECT_EQ(std::count(meshes.begin(), meshes.end(), &picture), 1);
}

TEST_F(Interactable, SilencedObjectDoesNothing) {
    TextBoxLevel level(PlayerObject(kPlayer) + Box() + Lamp(Texts("Once.", "Always.") + kTaggedLists));
    InteractableC& lamp = level.Get<InteractableC>("Lamp");
    lamp.Silence();
    lamp.Interact(false);
    level.Frame(2);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(level.Get<NotesC>("Text_Window_S").IsOpen());
    EXPECT_EQ(lamp.One_Time_Messages.size(), 1u);
}

TEST_F(Interactable, IndicationRunsEachListOncePerChangeAndStopsWhenThePlayerLeaves) {
    TextBoxLevel level(PlayerObject(kPlayer) + Lamp(kTaggedLists));
    InteractableC& lamp = level.Get<InteractableC>("Lamp");
    Entity& player = level.Object("Player");
    Entity& lampEntity = level.Object("Lamp");
    const auto step = [&] { level.Frame(2); };
    lamp.StartIndicate();
    lamp.StartIndicate();
    step();
    lamp.StopIndicate();
    lamp.StopIndicate();
    step();
    EXPECT_EQ(trace, (Trace{"indicate", "stop"}));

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
    lampEntity.OnCollision(&player);
    lampEntity.UpdateCollisions();
    lampEntity.UpdateCollisions();
    EXPECT_TRUE(lamp.IsIndicating());
    lamp.SetDisabled(false);
    lampEntity.OnCollision(&player);
    lampEntity.UpdateCollisions();
    lampEntity.UpdateCollisions();
    step();
    EXPECT_FALSE(lamp.IsIndicating());
    EXPECT_EQ(trace, (Trace{"indicate", "stop", "indicate", "stop"}));
}

TEST_F(Interactable, TalkingCharacterTurnsToThePlayer) {
    TextBoxLevel level(PlayerObject(kPlayer) +
                       Lamp(Fields("bools", "<Is_NPC>true</Is_NPC><Follow_Player>true</Follow_Player>"), "",
                            kPlayer + 3 * 80));
    MeshC& mesh = level.Get<MeshC>("Lamp");
    Vector2D& playerPosition = level.Object("Player").GetTransform().position;
    const float lampX = level.Object("Lamp").GetTransform().position.x;
    struct Case {
        float playerX;
        bool facingLeft;
        float offsetX;
    };
    const Case cases[] = {{lampX - 0.1f, true, 0.0f}, {lampX, true, 0.0f}, {lampX + 0.1f, false, -0.001f},
                          {lampX + 0.2f, false, -0.001f}};
    for (const Case& c : cases) {
        playerPosition.x = c.playerX;
        level.Frame();
        EXPECT_EQ(mesh.IsFacingLeft(), c.facingLeft) << c.playerX;
        EXPECT_FLOAT_EQ(mesh.GetOffset().x, c.offsetX) << c.playerX;
    }
}

TEST_F(Interactable, ToggleNpcIsCallableByName) {
    TextBoxLevel level(PlayerObject(kPlayer) + Lamp(""));
    level.Object("Player").RunEvents(ToggleNpcCall("Lamp"));
    EXPECT_TRUE(level.Get<InteractableC>("Lamp").Is_NPC);

    LogCapture log;
    level.Object("Lamp").RunEvents(ToggleNpcCall("Player"));
    EXPECT_EQ(log.CountContaining("Could not find function!"), 1);
}
