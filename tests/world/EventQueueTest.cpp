/*
 * Checks the order in which an entity's event queue starts, updates and drops events. RunEvents
 * queues copies of a list's events and starts the first one at once if the queue was empty; each
 * UpdateEvents call updates the front event and, when it is done, starts the next in the same
 * step. The entity also records which lists it has queued and ignores them until it finds the
 * queue empty. Scripted events stand in for ordinary ones through a replaced factory and write
 * each call to a shared trace.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "events/Event.h"
#include "world/Entity.h"

namespace {

// Shared by all events because the queue runs copies that a test holds no pointer to. The fixture
// clears it before each test.
std::vector<std::string> trace;

// Records its calls; done in Start when Steps is 0, otherwise after Steps updates.
class ScriptedEvent final : public Event {
public:
    ScriptedEvent() {
        // Both values are registered as fields so that the queued copies carry them.
        AddField("Tag", &tag, "");
        AddField("Steps", &steps, "");
    }
    void Start() override {
        trace.push_back("start " + tag);
        if (steps == 0) {
            SetDone();
        }
    }
    void Update(float) override {
        trace.push_back("update " + tag);
        // The first condition keeps an event with 0 steps from counting down to -1 when it gets
        // its one update after Start.
        if (steps > 0 && --steps == 0) {
            SetDone();
        }
    }

    std::string tag;
    int steps = 0;
};

class EventQueue : public ::testing::Test {
protected:
    void SetUp() override { trace.clear(); }

    // A list read from XML, as a trigger's event-list field holds it.
    static EventList List(std::initializer_list<std::pair<const char*, int>> events) {
        EventList list;
        for (const auto& [tag, steps] : events) {
            auto event = CreateEvent(EventTypes::Wait);
            // CreateEvent makes a ScriptedEvent for Wait only while wait_ replaces that factory;
            // without it this cast would be invalid.
            auto& scripted = static_cast<ScriptedEvent&>(*event);
            scripted.tag = tag;
            scripted.steps = steps;
            // The members were set directly, so Pull brings their values into the field caches
            // before the event is copied.
            event->Pull();
            list.push_back(std::move(event));
        }
        return list;
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            entity_.UpdateEvents(1.0f / 60.0f);
        }
    }

    // Declared before entity_, so it is destroyed after it and the replacement lasts for the
    // queue's whole life.
    ScopedFactory<EventFactoryMap> wait_{EventFactories(), EventTypes::Wait, &Create<ScriptedEvent, Event>};
    Entity entity_;
};

using Trace = std::vector<std::string>;

TEST_F(EventQueue, FirstEventStartsInsideRunEventsAndTheListIsQueuedOnce) {
    EventList list = List({{"a", 2}, {"b", 1}});
    entity_.RunEvents(list);
    EXPECT_EQ(trace, Trace{"start a"});
    entity_.RunEvents(list);
    // Two updates for a and one for b use up the three steps. Had the second RunEvents been
    // accepted, a would start again.
    Step(3);
    EXPECT_EQ(trace, (Trace{"start a", "update a", "update a", "start b", "update b"}));
    EXPECT_FALSE(entity_.HasEvents());
}

TEST_F(EventQueue, EventDoneInStartStillGetsOneUpdateAndTheNextStartsInThatStep) {
    EventList list = List({{"a", 0}, {"b", 0}, {"c", 0}});
    entity_.RunEvents(list);
    EXPECT_EQ(trace, Trace{"start a"});
    Step();
    EXPECT_EQ(trace, (Trace{"start a", "update a", "start b"}));
    Step(2);
    EXPECT_EQ(trace, (Trace{"start a", "update a", "start b", "update b", "start c", "update c"}));
    EXPECT_FALSE(entity_.HasEvents());
}

TEST_F(EventQueue, ListStaysRecordedUntilTheQueueIsFoundEmpty) {
    EventList a = List({{"a", 1}});
    EventList b = List({{"b", 3}});
    entity_.RunEvents(a);
    entity_.RunEvents(b);
    Step();  // a ends, b starts
    // The event of a has ended, but b keeps the queue busy, so a is still recorded and this call
    // is ignored. The next three steps all go to b.
    entity_.RunEvents(a);
    Step(3);
    EXPECT_EQ(trace, (Trace{"start a", "update a", "start b", "update b", "update b", "update b"}));
    EXPECT_FALSE(entity_.HasEvents());
    entity_.RunEvents(a);
    EXPECT_EQ(trace.back(), "start a");
}

TEST_F(EventQueue, EmptyListIsRecordedAndClearingKeepsTheRecord) {
    EventList empty;
    entity_.RunEvents(empty);
    EXPECT_FALSE(entity_.HasEvents());
    EXPECT_TRUE(trace.empty());

    EventList a = List({{"a", 5}});
    entity_.RunEvents(a);
    entity_.ClearEvents();
    EXPECT_FALSE(entity_.HasEvents());
    entity_.RunEvents(a);  // the queue is empty again, so the record is cleared
    EXPECT_EQ(trace, (Trace{"start a", "start a"}));
}

TEST_F(EventQueue, QueuedCopiesEqualTheirTemplatesAndTemplatesNeverRun) {
    EventList list = List({{"copy me", 4}});
    entity_.RunEvents(list);
    Step(4);
    EXPECT_EQ(trace.front(), "start copy me");
    const auto& tmpl = static_cast<const ScriptedEvent&>(*list[0]);
    // The copy counted from 4 down to 0 while the template kept its value.
    EXPECT_EQ(tmpl.steps, 4) << "running changes only the copy";
    EXPECT_EQ(tmpl.GetOwner(), nullptr);

    std::unique_ptr<Event> clone = list[0]->Clone();
    EXPECT_EQ(clone->GetType(), EventTypes::Wait);
    EXPECT_EQ(SavedXml(*clone), SavedXml(*list[0]));
    EXPECT_EQ(clone->GetOwner(), nullptr);
}

// Clears its owner's queue from inside its own update.
class ClearingEvent final : public Event {
public:
    void Update(float) override {
        // This empties the queue that is running the event, so the queue may not rely on its front
        // entry after Update returns.
        GetOwner()->ClearEvents();
        trace.push_back("cleared");
    }
};

TEST_F(EventQueue, AnEventMayClearItsOwnQueueWhileRunning) {
    ScopedFactory<EventFactoryMap> clearing(EventFactories(), EventTypes::CrouchPlayer, &Create<ClearingEvent, Event>);
    EventList list = List({{"after", 1}});
    list.insert(list.begin(), CreateEvent(EventTypes::CrouchPlayer));
    entity_.RunEvents(list);
    Step(2);
    // The second event never starts, and the second step finds nothing to run.
    EXPECT_EQ(trace, Trace{"cleared"});
    EXPECT_FALSE(entity_.HasEvents());
}

} // namespace
