#include "EventTestSupport.h"

#include "events/EventObject.h"
#include "physics/RigidBodyC.h"
#include "support/TagEvent.h"
#include "world/IdentifierC.h"

namespace {

// "Wait" stands for the tag event in these tests.
std::vector<std::string>& trace = TagEvent::Recorded();


// A trigger whose every list records its own name, with extra field groups.
std::string TriggerXml(const std::string& groups) {
    return "<EventObject>" + groups + "<vecEvents>" + TaggedList("InitializeEvent", "initialize") +
           TaggedList("InteractEvent", "interact") + TaggedList("ActivateEvent", "activate") +
           TaggedList("CollisionEvent", "collide") + TaggedList("CollisionExitEvent", "exit") +
           TaggedList("CountEvent", "count") + TaggedList("TouchEvent", "touch") +
           TaggedList("GlobalVariable", "global") + TaggedList("CompanionEvent", "companion") +
           "</vecEvents></EventObject>";
}

class Trigger : public EventRun {
protected:
    Trigger() { trace.clear(); }

    EventObject& Make(const std::string& groups = "") {
        tinyxml2::XMLDocument document;
        document.Parse(TriggerXml(groups).c_str());
        auto component = std::make_unique<EventObject>();
        component->SetType(ComponentTypes::EventObject);
        component->SetEntityList(&list);
        component->Load(document.FirstChildElement());
        trigger = component.get();
        entity.AddComponent(std::move(component));
        return *trigger;
    }

    // An entity with a rigid body at x, and a player component when asked.
    Entity& Other(float x, bool player = false) {
        auto other = std::make_unique<Entity>();
        auto body = CreateComponent(ComponentTypes::Rigidbody);
        static_cast<RigidBodyC&>(*body).Position = Vector2D(x, 0.0f);
        other->AddComponent(std::move(body));
        if (player) {
            other->AddComponent(CreateComponent(ComponentTypes::Player));
        }
        others.push_back(std::move(other));
        return *others.back();
    }

    // One physics step: the contacts of this step, then the ends of the last step's ones, then
    // the queue check of the next entity-list step.
    void Step(std::initializer_list<Entity*> contacts) {
        for (Entity* other : contacts) {
            entity.OnCollision(other);
        }
        entity.UpdateCollisions();
        entity.UpdateEvents(kStep);
    }

    void Call(const std::string& function, const std::string& arguments = "") {
        entity.RunEvents(ReadEvents("<Activate_Function><callableFunctions><Function componentType=\"EventObject\"><" +
                                    function + ">" + arguments + "</" + function +
                                    "></Function></callableFunctions></Activate_Function>"));
        StepsUntilIdle();
    }

    ScopedFactory<EventFactoryMap> wait{EventFactories(), EventTypes::Wait, &Create<TagEvent, Event>};
    std::vector<std::unique_ptr<Entity>> others;
    EventObject* trigger = nullptr;
};

using Trace = std::vector<std::string>;

TEST_F(Trigger, InitialisationRunsItsListsInOrderAndInteractionAndActivationTheirOwn) {
    Global().SetGlobalVariable("Bridge", 1);
    Make("<strings><GlobalVariable>Bridge</GlobalVariable></strings><ints><MaxCount>0</MaxCount></ints>").Initialize();
    StepsUntilIdle();
    // MaxCount 0 sets no count target: the count list does not run at every initialisation.
    EXPECT_EQ(trace, (Trace{"initialize", "global"}));
    trigger->Interact();
    trigger->Activate();
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"initialize", "global", "interact", "activate"}));

    Call("Adjust_Interact_Enabled", "<bools><Item1>false</Item1></bools>");
    trigger->Interact();
    StepsUntilIdle();
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(Trigger, GlobalListNeedsTheVariableToHoldTheValue) {
    const std::string groups = "<strings><GlobalVariable>Bridge</GlobalVariable></strings><floats>"
                               "<VariableValue>2</VariableValue></floats>";
    Make(groups).Initialize();
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"initialize"}));
    trace.clear();
    Global().SetGlobalVariable("Bridge", 1);
    Global().SetGlobalVariable("Bridge", 2);
    trigger->Initialize();
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"initialize", "global"}));
}

TEST_F(Trigger, CountListRunsFromTheMaximumOnAndTheCountIsSaved) {
    Make("<ints><MaxCount>3</MaxCount></ints><bools><Save_State>true</Save_State></bools>");
    trigger->Initialize();
    StepsUntilIdle();
    for (int call = 1; call <= 4; ++call) {
        Call("Adjust_Count", "<ints><Item1>1</Item1></ints>");
    }
    EXPECT_EQ(trace, (Trace{"initialize", "count", "count"}));
    EXPECT_EQ(trigger->GetCount(), 4);

    entity.id = 7;
    entity.ClearEvents();
    entity.~Entity();
    new (&entity) Entity();
    entity.SetEntityList(&list);
    const EntitySavedValues& saved = Global().LevelValues("SaveFile/Level0.xml")[7];
    ASSERT_EQ(saved.ints.size(), 1u);
    EXPECT_EQ(saved.ints[0].value, 4);

    trace.clear();
    Make("<ints><MaxCount>3</MaxCount></ints><bools><Save_State>true</Save_State></bools>");
    ASSERT_TRUE(trigger->RestoreSavedValue(saved.ints[0], 7));
    trigger->Initialize();
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"initialize", "count"}));
}

TEST_F(Trigger, ALastingContactRunsTheCollisionListOnceAndItsEndTheExitList) {
    Make().Initialize();
    StepsUntilIdle();
    trace.clear();
    Entity& crate = Other(0.0f);
    for (int step = 0; step < 10; ++step) {
        Step({&crate});
    }
    EXPECT_EQ(trace, (Trace{"collide"}));
    Step({});
    Step({});
    EXPECT_EQ(trace, (Trace{"collide", "exit"}));
    Step({&crate});
    Step({&crate});
    EXPECT_EQ(trace, (Trace{"collide", "exit", "collide"}));
}

TEST_F(Trigger, TouchListRunsForThePlayerOnlyAndOnceWithTouchOnce) {
    Make().Initialize();
    Entity& crate = Other(0.0f);
    Entity& player = Other(0.0f, true);
    StepsUntilIdle();
    trace.clear();
    Step({&crate});
    // The player is the recorded collider now: the crate's contact ends without the exit list.
    Step({&player});
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"collide", "collide", "touch"}));

    trace.clear();
    Step({});
    Step({&player});
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"exit", "collide", "touch"}));

    trigger->TouchOnce = true;
    trace.clear();
    Step({});
    Step({&player});
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"exit", "collide"}));
}

TEST_F(Trigger, CollideOnceRunsNothingAtALaterContact) {
    Make("<bools><CollideOnce>true</CollideOnce></bools>").Initialize();
    Entity& player = Other(0.0f, true);
    StepsUntilIdle();
    trace.clear();
    Step({&player});
    Step({});
    Step({&player});
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"collide", "touch", "exit"}));
}

TEST_F(Trigger, OneWayExitCountsOnlyOnItsSide) {
    Make("<bools><OneWayCollision>true</OneWayCollision></bools>").Initialize();
    StepsUntilIdle();
    trace.clear();
    Entity& leavesLeft = Other(-0.1f);
    Step({&leavesLeft});
    Step({});
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"collide"}));

    // Still the recorded collider: leaving to the right later runs the exit list.
    static_cast<RigidBodyC*>(leavesLeft.GetComponent(ComponentTypes::Rigidbody))->Position.x = 0.1f;
    Step({&leavesLeft});
    Step({});
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"collide", "collide", "exit"}));
}

TEST_F(Trigger, IdentifierTypeNeedsTheExactId) {
    Make("<componenttypes><CollisionObjectType>Identifier</CollisionObjectType></componenttypes>"
         "<strings><CollisionIdentifier>Ball</CollisionIdentifier></strings>")
        .Initialize();
    StepsUntilIdle();
    trace.clear();
    for (const char* id : {"ball", "Ball"}) {
        Entity& other = Other(0.0f);
        auto identifier = std::make_unique<IdentifierC>();
        identifier->SetType(ComponentTypes::Identifier);
        identifier->id = id;
        other.AddComponent(std::move(identifier));
        Step({&other});
    }
    EXPECT_EQ(trace, (Trace{"collide"}));
}

TEST_F(Trigger, CompanionListIsKeptButNeverRuns) {
    Make("<bools><CompanionEnabled>false</CompanionEnabled></bools>").Initialize();
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"initialize"}));
    EXPECT_FALSE(trigger->CompanionEnabled);
    EXPECT_EQ(trigger->CompanionEvent.size(), 1u);
}

} // namespace
