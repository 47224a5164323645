/*
 * Checks functions that can be called on a component by name, from registration through XML
 * loading to the call. MoverC registers its methods under the Rigidbody type, and CallableFromXml
 * swaps the factory of that type so that a function read from XML is built from a MoverC. The
 * tests then invoke the loaded function on an entity and read the result from the mover's public
 * members. FunctionHolder plays the part of the event that owns the function.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "core/Vector2D.h"
#include "world/CallableField.h"
#include "world/Component.h"
#include "world/Entity.h"

namespace {

// Stands in for the rigid body: a component with callable functions of several shapes.
class MoverC final : public Component {
public:
    // Posing as the rigid body makes the XML text componentType="Rigidbody" lead to this class
    // once the factory is swapped.
    static constexpr ComponentType kType = ComponentTypes::Rigidbody;

    MoverC() {
        SetType(kType);
        // The order of these calls is visible to the tests: functionNames lists the names in this
        // order and selectedFunction counts in it from 0, so Change_State is 1. Adding or moving a
        // line means adapting those expectations.
        AddFunction("Set_Position", &MoverC::SetPosition);
        AddFunction("Change_State", &MoverC::ChangeState, {"State", "Forced"});
        AddFunction("Unnamed", &MoverC::ChangeState);
        // Names are given to the parameters from the left, and a parameter without one is called
        // Item plus its place counted from 1. One name for two parameters therefore gives State
        // and Item2.
        AddFunction("Half_Named", &MoverC::ChangeState, {"State"});
        AddFunction("Say", &MoverC::Say);
    }

    void SetPosition(Vector2D p) { position = p; }
    void ChangeState(int s, bool f) {
        state = s;
        forced = f;
        // Lets a test prove that a mover was not called at all, which state and forced could not
        // show if the arguments equalled their defaults.
        ++calls;
    }
    void Say(std::string text) { said = std::move(text); }

    Vector2D position{};
    int state = 0;
    bool forced = false;
    int calls = 0;
    std::string said;
};

// The reference points into the component's own list, so the component must outlive it. An unknown
// name throws, which fails the test instead of handing back something unusable.
GeneralCallableFunction& Function(Component& component, const std::string& name) {
    for (const auto& function : component.GetFunctions()) {
        if (function->GetName() == name) {
            return *function;
        }
    }
    throw std::runtime_error("no function " + name);
}

std::vector<std::string> Names(const std::vector<FieldDescriptor<int>>& ints,
                               const std::vector<FieldDescriptor<bool>>& bools) {
    std::vector<std::string> names;
    // Ints come before bools whatever the parameter order, as the fields are kept in one list for
    // each kind. The result matches the signature here because ChangeState takes its int first.
    for (const auto& field : ints) names.push_back(field.name);
    for (const auto& field : bools) names.push_back(field.name);
    return names;
}

TEST(CallableFunctions, ArgumentsAreFieldsNamedByRegistrationOrItemNumber) {
    MoverC mover;
    struct Case {
        const char* function;
        std::vector<std::string> fields;
    } cases[] = {
        {"Change_State", {"State", "Forced"}},
        {"Unnamed", {"Item1", "Item2"}},
        {"Half_Named", {"State", "Item2"}},
    };
    for (const Case& c : cases) {
        const FieldLists& fields = Function(mover, c.function).GetFields();
        EXPECT_EQ(Names(fields.ints, fields.bools), c.fields) << c.function;
        EXPECT_EQ(Function(mover, c.function).GetType(), ComponentTypes::Rigidbody);
    }
    EXPECT_EQ(Function(mover, "Set_Position").GetFields().vec2ds.at(0).name, "Item1");
    EXPECT_EQ(Function(mover, "Say").GetFields().strings.at(0).name, "Item1");
}

// An entity holding two movers, the first of them disabled.
struct TwoMovers {
    TwoMovers() {
        auto one = std::make_unique<MoverC>();
        auto two = std::make_unique<MoverC>();
        // The plain pointers are taken before the moves below, which leave one and two empty. The
        // entity then owns both movers, so first and second are valid only as long as it lives.
        first = one.get();
        second = two.get();
        // Disabling the first mover, not the second, shows that the search for a target ignores
        // the flag: a search that skipped disabled components would reach the second.
        first->SetDisabled(true);
        entity.AddComponent(std::move(one));
        entity.AddComponent(std::move(two));
    }
    Entity entity;
    MoverC* first;
    MoverC* second;
};

// Reads a "callableFunctions" field from XML, as an Activate_Function event holds one.
class FunctionHolder final : public Serializable {
public:
    FunctionHolder() { AddField("Function", &function, ""); }
    std::unique_ptr<GeneralCallableFunction> function;
};

class CallableFromXml : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the previous factory comes back only after holder_ and
    // the function it owns are gone.
    ScopedFactory<ComponentFactoryMap> mover_{ComponentFactories(), ComponentTypes::Rigidbody,
                                              &Create<MoverC, Component>};
    tinyxml2::XMLDocument document_;
    FunctionHolder holder_;

    void Read(const char* xml) {
        // Loads into the same holder each time, so a test that reads twice replaces the function
        // it held before.
        holder_.Load(ParseRoot(document_, xml));
    }
};

TEST_F(CallableFromXml, InvokedByNameOnTheFirstComponentEvenWhenDisabled) {
    Read(R"(<Event><callableFunctions><Function componentType="Rigidbody">
              <Change_State><ints><State>4</State></ints><bools><Forced>true</Forced></bools></Change_State>
            </Function></callableFunctions></Event>)");
    ASSERT_NE(holder_.function, nullptr);
    EXPECT_EQ(holder_.function->GetName(), "Change_State");
    const auto& field = static_cast<const CallableField&>(*holder_.GetFields().callables.at(0));
    // The type index is again one below the type's value, while the function index is the plain
    // position in functionNames.
    EXPECT_EQ(field.cachedComponentType, ComponentTypes::Rigidbody - 1);
    EXPECT_EQ(field.selectedFunction, 1);
    EXPECT_EQ(field.functionNames, (std::vector<std::string>{"Set_Position", "Change_State", "Unnamed", "Half_Named", "Say"}));

    TwoMovers movers;
    holder_.function->Invoke(&movers.entity);
    EXPECT_EQ(movers.first->state, 4);
    EXPECT_TRUE(movers.first->forced);
    EXPECT_EQ(movers.second->calls, 0);
}

TEST_F(CallableFromXml, VectorAndTextArgumentsArrive) {
    Read(R"(<Event><callableFunctions><Function componentType="Rigidbody">
              <Set_Position><vec2ds><Item1 x="0.5" y="-2"/></vec2ds></Set_Position>
            </Function></callableFunctions></Event>)");
    TwoMovers movers;
    holder_.function->Invoke(&movers.entity);
    EXPECT_FLOAT_EQ(movers.first->position.x, 0.5f);
    EXPECT_FLOAT_EQ(movers.first->position.y, -2.0f);

    Read(R"(<Event><callableFunctions><Function componentType="Rigidbody">
              <Say><strings><Item1>hello</Item1></strings></Say></Function></callableFunctions></Event>)");
    // The second Read has put Say in the place of Set_Position, and the same entity serves for
    // both calls.
    holder_.function->Invoke(&movers.entity);
    EXPECT_EQ(movers.first->said, "hello");
}

TEST_F(CallableFromXml, SavedFormReadsBackToTheSameFunction) {
    Read(R"(<Event><callableFunctions><Function componentType="Rigidbody">
              <Half_Named><ints><State>9</State></ints><bools><Item2>1</Item2></bools></Half_Named>
            </Function></callableFunctions></Event>)");
    // The saved text, not the XML typed above, is the reference for the second save, so the
    // spelling 1 for true does not have to survive.
    const std::string saved = SavedXml(holder_);
    FunctionHolder copy;
    tinyxml2::XMLDocument document;
    copy.Load(ParseRoot(document, saved.c_str()));
    ASSERT_NE(copy.function, nullptr);
    EXPECT_EQ(copy.function->GetName(), "Half_Named");
    EXPECT_EQ(SavedXml(copy), saved);
    TwoMovers movers;
    copy.function->Invoke(&movers.entity);
    EXPECT_EQ(movers.first->state, 9);
    // The input wrote the flag as 1, which counts as true just like the word.
    EXPECT_TRUE(movers.first->forced);
}

TEST_F(CallableFromXml, UnknownFunctionsTypesAndTargetsAreLogged) {
    LogCapture log;
    Read(R"(<E><callableFunctions><Function componentType="Rigidbody"><Fly/></Function></callableFunctions></E>)");
    EXPECT_EQ(holder_.function, nullptr);
    EXPECT_EQ(log.CountContaining("ERROR:: Could not find function Fly!"), 1);

    // Type names must match exactly, including case. Neither of these two texts names a usable
    // type, so the function stays null and the log still holds only the line about Fly.
    Read(R"(<E><callableFunctions><Function componentType="rigidbody"><Say/></Function></callableFunctions></E>)");
    Read(R"(<E><callableFunctions><Function componentType="Add a Component"><Say/></Function></callableFunctions></E>)");
    EXPECT_EQ(holder_.function, nullptr);
    EXPECT_EQ(log.Lines().size(), 1u) << "an unknown component type is ignored silently";

    Read(R"(<E><callableFunctions><Function componentType="Rigidbody"><Say/></Function></callableFunctions></E>)");
    // An entity without the component and a null entity end the same way: each call logs one line
    // and returns, which makes two.
    Entity empty;
    holder_.function->Invoke(&empty);
    holder_.function->Invoke(nullptr);
    EXPECT_EQ(log.CountContaining("ERROR:: Could not find function!"), 2);
}

TEST(CallableFunctions, CloneCopiesStoredArgumentsNotEditedOnes) {
    tinyxml2::XMLDocument document;
    MoverC mover;
    GeneralCallableFunction& original = Function(mover, "Change_State");
    original.Load(ParseRoot(document, "<f><ints><State>3</State></ints></f>"));
    // Load has set the stored argument to 3; this changes only the editing copy to 8. Clone starts
    // from the stored value, so both the cache of the copy and the call it makes show 3.
    original.GetFields().ints.at(0).cache = 8;

    std::unique_ptr<GeneralCallableFunction> copy = original.Clone();
    EXPECT_EQ(copy->GetFields().ints.at(0).cache, 3);
    TwoMovers movers;
    copy->Invoke(&movers.entity);
    EXPECT_EQ(movers.first->state, 3);
}

} // namespace
