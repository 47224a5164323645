/*
 * Drives the event list editor through simulated clicks and typing, and checks the lists it leaves
 * behind. A trigger is loaded from XML and drawn by a GUI driver; the buttons, icons and inputs
 * change the cache of each list field, while the trigger's own lists stay as they were. The
 * clipboard belongs to the shared model configuration, so the fixture empties it around each test.
 * A click needs a frame drawn before it, because its position comes from what was last drawn.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "core/Model.h"
#include "events/Event.h"
#include "support/GuiDriver.h"
#include "world/EventListField.h"
#include "world/Serializable.h"

namespace {

// Two event lists, as a trigger holds them.
class Trigger final : public Serializable {
public:
    Trigger() {
        AddField("EnterEvents", &enter, "");
        AddField("ExitEvents", &exit, "");
    }
    EventList enter;
    EventList exit;
};

EventList& Cache(Trigger& trigger, std::size_t list) {
    // Edits are visible here before they reach the trigger's lists. The cast holds only because
    // these fields are EventListField objects, and at() throws if the list number is out of range.
    return static_cast<EventListField&>(*trigger.GetFields().eventLists.at(list)).cache;
}

std::vector<EventType> Types(const EventList& list) {
    std::vector<EventType> types;
    for (const auto& event : list) {
        types.push_back(event->GetType());
    }
    return types;
}

class EventListEditor : public ::testing::Test {
protected:
    void SetUp() override {
        tinyxml2::XMLDocument document;
        trigger.Load(ParseRoot(document, R"(<Trigger><vecEvents>
            <EnterEvents><Camera_Zoom><floats><Duration>4</Duration></floats></Camera_Zoom><Wait/></EnterEvents>
            <ExitEvents/></vecEvents></Trigger>)"));
        // The clipboard outlives the fixture, so events left by another test would otherwise be
        // pasted here.
        clipboard().clear();
        gui.Frame(draw);
        // Opens both lists so that their buttons and events are drawn. The number in the label is
        // the current event count, so the text to look for changes after an edit.
        ASSERT_TRUE(gui.ClickText("EnterEvents(2)", draw));
        ASSERT_TRUE(gui.ClickText("ExitEvents(0)", draw));
    }
    void TearDown() override { clipboard().clear(); }

    static EventList& clipboard() { return Model::Instance()->GetConfig().GetEventClipboard(); }
    // The n-th place the text was drawn in the last frame.
    void ClickNth(const std::string& text, std::size_t n) {
        // Both lists draw buttons with the same text, so n picks the list in drawing order: 0 is
        // EnterEvents, 1 is ExitEvents. The position has to be looked up anew after each edit, as
        // the layout moves.
        const std::vector<ImVec2> places = gui.FindText(text);
        ASSERT_LT(n, places.size()) << text;
        gui.Click(places[n], draw);
    }

    Trigger trigger;
    GuiDriver gui;
    GuiDriver::Draw draw = [this] { trigger.DrawEditor(); };
};

TEST_F(EventListEditor, CopyCutPasteAndAppendGoThroughTheClipboard) {
    const std::vector<EventType> loaded = {EventTypes::CameraZoom, EventTypes::Wait};
    ClickNth("Copy", 0);
    EXPECT_EQ(Types(clipboard()), loaded);
    // Each append adds the two clipboard events, so the empty list ends with 2 + 2 = 4.
    ClickNth("Append to back", 1);
    ClickNth("Append to back", 1);
    EXPECT_EQ(Types(Cache(trigger, 1)).size(), 4u);
    EXPECT_NE(clipboard()[0].get(), Cache(trigger, 1)[0].get()) << "pasted events are copies";
    // Place 2 is the first event of the second append, so it must save the same text as the first
    // clipboard event.
    EXPECT_EQ(SavedXml(*Cache(trigger, 1)[2]), SavedXml(*clipboard()[0]));

    ClickNth("Cut", 0);
    EXPECT_TRUE(Cache(trigger, 0).empty());
    EXPECT_EQ(Types(clipboard()), loaded);
    // The target still holds four events; after the paste it holds two, which tells replacing from
    // appending.
    ClickNth("Paste", 1);
    EXPECT_EQ(Types(Cache(trigger, 1)), loaded) << "paste replaces the list";
    EXPECT_EQ(trigger.exit.size(), 0u) << "edits stay in the cache until the window commits";

    clipboard().clear();
    gui.Frame(draw);
    ClickNth("Paste", 1);
    ClickNth("Append to back", 0);
    EXPECT_EQ(Types(Cache(trigger, 1)), loaded) << "an empty clipboard changes nothing";
    EXPECT_TRUE(Cache(trigger, 0).empty());
    EXPECT_NE(gui.FindText("ExitEvents(2)").size(), 0u);
}

TEST_F(EventListEditor, ArrowsMoveEventsAndDeleteRemovesOne) {
    std::vector<ImVec2> icons = gui.ImageCentres();
    ASSERT_EQ(icons.size(), 6u) << "up, down and delete of each event";
    // Icons come in threes per event, so an icon's place is 3 * event + button, with up 0, down 1
    // and delete 2. Icon 0 is up for the first event and icon 4 is down for the second.
    gui.Click(icons[0], draw);
    gui.Click(icons[4], draw);
    EXPECT_EQ(Types(Cache(trigger, 0)), (std::vector<EventType>{EventTypes::CameraZoom, EventTypes::Wait}))
        << "the first cannot go up, the last cannot go down";
    gui.Click(icons[1], draw);
    EXPECT_EQ(Types(Cache(trigger, 0)), (std::vector<EventType>{EventTypes::Wait, EventTypes::CameraZoom}));
    // After the swap Wait stands first, so deleting the first row leaves Camera_Zoom.
    gui.Click(icons[2], draw);
    EXPECT_EQ(Types(Cache(trigger, 0)), std::vector<EventType>{EventTypes::CameraZoom});
    gui.Frame(draw);
    EXPECT_NE(gui.FindText("EnterEvents(1)").size(), 0u);
}

TEST_F(EventListEditor, ANewTypeReplacesTheEventByAFreshOneAndSizeAddsActivateFunction) {
    ASSERT_TRUE(gui.ClickText("Camera_Zoom", draw));
    // The opened type list needs a frame of its own before its entries can be found and clicked.
    gui.Frame(draw);
    ASSERT_TRUE(gui.ClickText("Camera_Fade", draw)) << "the type list is open";
    // Refers to the cache vector itself, so it stays valid while the vector grows; a reference to
    // one of its elements would not.
    EventList& events = Cache(trigger, 0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->GetType(), EventTypes::CameraFade);
    EXPECT_EQ(events[0]->GetEditorType(), EventTypes::CameraFade);
    std::unique_ptr<Event> fresh = CreateEvent(EventTypes::CameraFade);
    // Saving writes the field caches, so a new event needs a Pull before its text can be compared.
    fresh->Pull();
    EXPECT_EQ(SavedXml(*events[0]), SavedXml(*fresh)) << "no value (Duration 4) is carried over";

    const std::vector<ImVec2> sizes = gui.FindText("Size");
    ASSERT_EQ(sizes.size(), 2u);
    // The input box shares a row with its label, so the click takes the label's height and an x
    // inside the box. Typing 3 over the size of 2 adds one event at the end.
    gui.Click(ImVec2(60.0f, sizes[0].y), draw);
    gui.Type("3", draw);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2]->GetType(), EventTypes::ActivateFunction);
    EXPECT_EQ(events[2]->GetEditorType(), EventTypes::ActivateFunction);
    gui.Click(ImVec2(60.0f, sizes[0].y), draw);
    gui.Type("999999999", draw);
    EXPECT_EQ(events.size(), 1000u) << "a typed size is clamped";
}

TEST(EventListSettings, NameTheFunctionOfAnActivateFunctionEventAndShowItsFields) {
    Trigger trigger;
    tinyxml2::XMLDocument document;
    trigger.Load(ParseRoot(document, R"(<Trigger><vecEvents><EnterEvents><Activate_Function><callableFunctions>
        <Function componentType="Animator"><Play_Again/></Function></callableFunctions></Activate_Function>
        </EnterEvents></vecEvents></Trigger>)"));
    GuiDriver gui;
    const GuiDriver::Draw draw = [&] { trigger.DrawEditor(); };
    gui.Frame(draw);
    ASSERT_TRUE(gui.ClickText("EnterEvents(1)", draw));
    // The button carries the name of the function read from the XML, and clicking it shows the
    // fields checked below.
    ASSERT_TRUE(gui.ClickText("Settings(Play_Again)", draw));
    EXPECT_EQ(gui.FindText("Object_ID").size(), 1u);
    EXPECT_EQ(gui.FindText("Animator").size(), 1u);
    EXPECT_EQ(gui.FindText("Play_Again").size(), 1u);
}

} // namespace
