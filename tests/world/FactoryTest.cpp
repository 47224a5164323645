/*
 * Checks that the component and event factories make the right kind for each name and type, and
 * that other names or numbers give null and an error line. The type numbers run from 0 up to
 * Count, so a loop over them covers the whole table. Each round captures the log afresh, which
 * keeps its line count to one name.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "events/Event.h"
#include "world/Component.h"
#include "world/IdentifierC.h"

namespace {

TEST(ComponentFactory, EveryNameMakesItsKind) {
    for (ComponentType type = 0; type < ComponentTypes::Count; ++type) {
        const std::string name(ComponentName(type));
        LogCapture log;
        std::unique_ptr<Component> component = CreateComponentNamed(name);
        ASSERT_NE(component, nullptr) << name;
        EXPECT_EQ(component->GetType(), type) << name;
        EXPECT_EQ(component->GetOwner(), nullptr);
        // A text box is disabled while it is closed.
        EXPECT_EQ(component->IsDisabled(), type == ComponentTypes::Notes) << name;
        EXPECT_TRUE(log.Lines().empty()) << name;
    }
}

TEST(ComponentFactory, NamesOutsideTheTableAreLoggedAndMakeNothing) {
    // Names must match exactly: case, a space at either end and the empty name all count as
    // different.
    const char* names[] = {"mesh", "MESH", " Mesh", "Mesh ", "RigidBody", "Alert", "Switch_Levels", ""};
    for (const char* name : names) {
        LogCapture log;
        EXPECT_EQ(CreateComponentNamed(name), nullptr) << name;
        ASSERT_EQ(log.Lines().size(), 1u) << name;
        EXPECT_EQ(log.CountContaining(std::string("ERROR:: Component name(") + name + ") does not exist in the library!"), 1);
    }
}

TEST(ComponentFactory, TypesWithoutAFactoryAreRefused) {
    // One below the range, the first number past its end, and one far outside.
    for (int type : {-1, static_cast<int>(ComponentTypes::Count), 1000}) {
        LogCapture log;
        EXPECT_EQ(CreateComponent(type), nullptr);
        EXPECT_EQ(log.CountContaining("ERROR:: "), 1);
    }
}

TEST(ComponentFactory, IdentifierStartsEmpty) {
    std::unique_ptr<Component> component = CreateComponent(ComponentTypes::Identifier);
    EXPECT_EQ(static_cast<IdentifierC&>(*component).id, "");
}

TEST(EventFactory, EveryNameMakesItsKind) {
    for (EventType type = 0; type < EventTypes::Count; ++type) {
        const std::string name(EventName(type));
        LogCapture log;
        std::unique_ptr<Event> event = CreateEventNamed(name);
        ASSERT_NE(event, nullptr) << name;
        EXPECT_EQ(event->GetType(), type) << name;
        EXPECT_FALSE(event->IsDone());
        EXPECT_EQ(event->GetOwner(), nullptr);
        EXPECT_TRUE(log.Lines().empty()) << name;
    }
}

TEST(EventFactory, NamesOutsideTheTableAreLoggedAndMakeNothing) {
    // Near misses in case, spacing and underscores, and a component's name, which the event table
    // does not accept.
    const char* names[] = {"wait", "WAIT", "Wait ", "LevelTransit", "Wait_For_LineEmitter", "Mesh"};
    for (const char* name : names) {
        LogCapture log;
        EXPECT_EQ(CreateEventNamed(name), nullptr) << name;
        ASSERT_EQ(log.Lines().size(), 1u) << name;
        EXPECT_EQ(log.CountContaining(std::string("ERROR:: Event name(") + name + ") does not exist in the library!"), 1);
    }
}

TEST(FactoryMaps, HoldEveryKeyOnceAndRegisteringAgainChangesNothing) {
    EXPECT_EQ(ComponentFactories().size(), static_cast<std::size_t>(ComponentTypes::Count));
    EXPECT_EQ(EventFactories().size(), static_cast<std::size_t>(EventTypes::Count));
    // A copy of the factory taken before the entry is replaced, so it can still be compared
    // afterwards.
    const ComponentFactory mesh = ComponentFactories().at(ComponentTypes::Mesh);
    ScopedFactory<ComponentFactoryMap> replaced(ComponentFactories(), ComponentTypes::Mesh,
                                                &Create<IdentifierC, Component>);
    // Registration must leave an existing entry alone. If it wrote Mesh again, the entry would
    // equal the copy taken above and the check would fail.
    RegisterComponentFactories(ComponentFactories());
    EXPECT_NE(ComponentFactories().at(ComponentTypes::Mesh), mesh);
}

} // namespace
