/*
 * Checks how a list of events is read, saved and copied between an object and its field. Load
 * fills the object's list from XML, Pull copies it into the field's cache, saving writes that
 * cache, and Push copies the cache back.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "events/Event.h"
#include "world/EventListField.h"
#include "world/Serializable.h"

namespace {

// An object with one event list, as a trigger holds its lists.
class ListOwner final : public Serializable {
public:
    ListOwner() { AddField("InteractEvent", &events, ""); }
    EventList events;
};

std::vector<EventType> Types(const EventList& list) {
    std::vector<EventType> types;
    for (const auto& event : list) {
        types.push_back(event->GetType());
    }
    return types;
}

TEST(EventListField, UnknownNamesAreSkippedWithOneLineAndTheRestKeepTheirOrder) {
    tinyxml2::XMLDocument document;
    ListOwner owner;
    LogCapture log;
    // The size attribute claims five, but the children decide: two known names survive out of
    // three, and saving writes the true count of 2.
    owner.Load(ParseRoot(document, R"(<EventObject><vecEvents><InteractEvent size="5">
        <Wait/><Not_An_Event/><Reset_Data/></InteractEvent></vecEvents></EventObject>)"));
    EXPECT_EQ(Types(owner.events), (std::vector<EventType>{EventTypes::Wait, EventTypes::ResetLevelData}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.CountContaining("ERROR:: Event name(Not_An_Event) does not exist in the library!"), 1);

    const std::string saved = SavedXml(owner);
    EXPECT_NE(saved.find(R"(<InteractEvent size="2">)"), std::string::npos) << saved;
    ListOwner copy;
    tinyxml2::XMLDocument again;
    // Loading the saved text and saving it again must give the same text, so nothing is lost or
    // reordered on the way.
    copy.Load(ParseRoot(again, saved.c_str()));
    EXPECT_EQ(Types(copy.events), Types(owner.events));
    EXPECT_EQ(SavedXml(copy), saved);
}

TEST(EventListField, ReadingReplacesTheListAndAMissingElementKeepsIt) {
    tinyxml2::XMLDocument document;
    ListOwner owner;
    owner.Load(ParseRoot(document, R"(<E><vecEvents><InteractEvent><Wait/><Wait/></InteractEvent></vecEvents></E>)"));
    owner.Load(ParseRoot(document, R"(<E><vecEvents><InteractEvent><Exit_Game/></InteractEvent></vecEvents></E>)"));
    EXPECT_EQ(Types(owner.events), std::vector<EventType>{EventTypes::ExitGame});
    // With no vecEvents element the list is left alone, whereas an element that is present but has
    // no children, as in the last load, empties it.
    owner.Load(ParseRoot(document, R"(<E><ints/></E>)"));
    EXPECT_EQ(Types(owner.events), std::vector<EventType>{EventTypes::ExitGame});
    owner.Load(ParseRoot(document, R"(<E><vecEvents><InteractEvent size="0"/></vecEvents></E>)"));
    EXPECT_TRUE(owner.events.empty());
}

TEST(EventListField, PushAndPullCopyEventsWithTheirTypes) {
    ListOwner owner;
    owner.events.push_back(CreateEvent(EventTypes::CameraShake));
    owner.Pull();
    const auto& field = static_cast<const EventListField&>(*owner.GetFields().eventLists.at(0));
    ASSERT_EQ(field.cache.size(), 1u);
    EXPECT_EQ(field.cache[0]->GetEditorType(), EventTypes::CameraShake);
    // With the object's list emptied, the event found in the saved text can only come from the
    // cache, and so can the one that Push brings back.
    owner.events.clear();
    EXPECT_NE(SavedXml(owner).find("<Camera_Shake"), std::string::npos);
    owner.Push();
    ASSERT_EQ(Types(owner.events), std::vector<EventType>{EventTypes::CameraShake});
}

} // namespace
