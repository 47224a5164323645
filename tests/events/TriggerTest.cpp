#include "EventTestSupport.h"

#include <algorithm>

#include "events/EventObject.h"
#include "physics/RigidBodyC.h"
#include "render/LineEmitterC.h"
#include "render/ParticleSystemC.h"
#include "support/ObjectLevel.h"
#include "support/TagEvent.h"
#include "world/IdentifierC.h"
#include "world/TransformC.h"

namespace {

// "Wait" stands for the tag event in these tests.
std::vector<std::string>& trace = TagEvent::Recorded();

// An event that is done in its third update.
class ThreeStepEvent final : public Event {
public:
    void Update(float) override {
        if (++updates == 3) {
            SetDone();
        }
    }

private:
    int updates = 0;
};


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
    // A count of 0 has reached MaxCount 0: the count list runs at every initialisation.
    EXPECT_EQ(trace, (Trace{"initialize", "count", "global"}));
    trigger->Interact();
    trigger->Activate();
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"initialize", "count", "global", "interact", "activate"}));

    Call("Adjust_Interact_Enabled", "<bools><Item1>false</Item1></bools>");
    trigger->Interact();
    StepsUntilIdle();
    EXPECT_EQ(trace.size(), 5u);
}

// The variable is compared exactly, fraction and all, and a variable set twice keeps its first value
// until "Reset_Data" erases it.
TEST_F(Trigger, GlobalListNeedsTheFirstValueOfTheVariableToBeTheValue) {
    const std::string groups = "<strings><GlobalVariable>Bridge</GlobalVariable></strings><floats>"
                               "<VariableValue>0.5</VariableValue></floats><ints><MaxCount>1</MaxCount></ints>";
    const auto setBridge = [this](const char* value) {
        Run(ReadEvents("<Set_Global_Variable><strings><Variable_Name>Bridge</Variable_Name></strings><floats><Value>" +
                       std::string(value) + "</Value></floats></Set_Global_Variable>"));
    };
    Make(groups).Initialize();
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"initialize"}));
    trace.clear();
    setBridge("0.5");
    setBridge("1");
    trigger->Initialize();
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"initialize", "global"}));

    trace.clear();
    Run(ReadEvents("<Reset_Data/>"));
    setBridge("1");
    setBridge("0.5");
    trigger->Initialize();
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"initialize"}));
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

// Every report of a lasting contact hands the collision list over; while the list still runs the
// entity ignores it, so the list runs again each time it has finished.
TEST_F(Trigger, ALastingContactRunsTheCollisionListWheneverItIsNotRunningAndItsEndTheExitList) {
    ScopedFactory<EventFactoryMap> lasting{EventFactories(), EventTypes::WaitForParticles,
                                           &Create<ThreeStepEvent, Event>};
    Make("<ints><MaxCount>1</MaxCount></ints>");
    trigger->CollisionEvent.push_back(CreateEventNamed("Wait_For_Particles"));
    trigger->Initialize();
    StepsUntilIdle();
    trace.clear();
    Entity& crate = Other(0.0f);
    for (int step = 0; step < 10; ++step) {
        Step({&crate});
    }
    // Steps 1, 5 and 9: the tag, then three steps of the lasting event.
    EXPECT_EQ(trace, (Trace{"collide", "collide", "collide"}));
    StepsUntilIdle();
    trace.clear();
    Step({});
    Step({});
    EXPECT_EQ(trace, (Trace{"exit"}));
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
    Make("<bools><CompanionEnabled>false</CompanionEnabled></bools><ints><MaxCount>1</MaxCount></ints>").Initialize();
    StepsUntilIdle();
    EXPECT_EQ(trace, (Trace{"initialize"}));
    EXPECT_FALSE(trigger->CompanionEnabled);
    EXPECT_EQ(trigger->CompanionEvent.size(), 1u);
}

} // namespace

namespace {

// An electric trigger on a small moving body without gravity, with a line emitter whose lines
// visit two points.
std::string ElectricTrigger(int column) {
    return ObjectXml::Gridbox(column, 10,
                              ObjectXml::Identifier("Spark") + ObjectXml::Body({}) +
                                  "<LineEmitter><vecvec2ds><Visit_Points size=\"2\"><Item0 x=\"0\" y=\"0\"/>"
                                  "<Item1 x=\"0.1\" y=\"0\"/></Visit_Points></vecvec2ds></LineEmitter>"
                                  "<EventObject><bools><IsElectric>true</IsElectric></bools></EventObject>");
}

// A socket with a switched-off particle system of three particles, open to a connection or not.
std::string Socket(int column, const std::string& id, bool open) {
    ObjectXml::BodySpec body;
    body.mass = 0.0f;
    body.blocking = false;
    return ObjectXml::Gridbox(
        column, 10,
        ObjectXml::Identifier(id) + ObjectXml::Body(body) +
            "<ParticleSystem><ints><Amount>3</Amount></ints><floats><Spawn_Interval>0</Spawn_Interval></floats><bools>"
            "<Turned_On>false</Turned_On><Ignore_Distance_Limit>true</Ignore_Distance_Limit></bools></ParticleSystem>"
            "<Socket><bools><Ball_Collide>" +
            std::string(open ? "true" : "false") + "</Ball_Collide></bools><vec2ds><Offset x=\"0.01\" y=\"0.02\"/>"
            "</vec2ds></Socket>");
}

} // namespace

// An electric trigger that touches an open socket switches the socket's particles on, ends its lines at
// the socket, switches itself off and gives up its ID; a closed socket leaves it as it was. Its
// "Disable_Other_PS" then switches the particles off again.
TEST(ElectricTrigger, TouchingAnOpenSocketLightsItAndLinksItsLineThere) {
    ObjectLevel level;
    level.Load(ObjectXml::Level(ElectricTrigger(5) + Socket(10, "Closed", false) + Socket(20, "Open", true)));
    Entity& spark = level.Get("Spark");
    EventObject& trigger = *spark.GetComponent<EventObject>();
    const ParticleSystemC& closed = *level.Get("Closed").GetComponent<ParticleSystemC>();
    const ParticleSystemC& open = *level.Get("Open").GetComponent<ParticleSystemC>();
    level.Steps(2);
    ASSERT_EQ(closed.AliveCount() + open.AliveCount(), 0u);

    level.BodyOf("Spark").SetPosition(level.Get("Closed").GetTransform().position);
    level.Steps(3);
    EXPECT_FALSE(trigger.IsDisabled());
    EXPECT_EQ(trigger.LinkedParticleSystem(), nullptr);
    EXPECT_EQ(closed.AliveCount(), 0u);

    Entity& socket = level.Get("Open");
    level.BodyOf("Spark").SetPosition(socket.GetTransform().position);
    level.Steps(3);
    EXPECT_TRUE(trigger.IsDisabled());
    EXPECT_EQ(trigger.LinkedParticleSystem(), &open);
    EXPECT_EQ(open.AliveCount(), 3u) << "the socket's particles are switched on";
    EXPECT_EQ(level.Find("Spark"), nullptr) << "the trigger's ID is cleared";
    const LineEmitterC& line = *spark.GetComponent<LineEmitterC>();
    const auto& fields = line.GetFields().vec2dLists;
    const auto field = std::find_if(fields.begin(), fields.end(), [](const auto& f) { return f.name == "Visit_Points"; });
    ASSERT_NE(field, fields.end());
    const std::vector<Vector2D>& visits = *field->member;
    ASSERT_FALSE(visits.empty());
    const Vector2D end = spark.GetTransform().position + visits.back();
    EXPECT_NEAR(end.x, socket.GetTransform().position.x + 0.01f, 1e-5f);
    EXPECT_NEAR(end.y, socket.GetTransform().position.y + 0.02f, 1e-5f);

    ObjectLevel::Call(ComponentTypes::EventObject, "Disable_Other_PS", spark);
    EXPECT_EQ(trigger.LinkedParticleSystem(), nullptr);
    level.Steps(180);
    EXPECT_EQ(open.AliveCount(), 0u) << "switched off: the live particles ran out and none followed";
}
