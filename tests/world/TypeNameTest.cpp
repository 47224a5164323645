/*
 * Checks the component and event name tables in both directions, text to type and type to text.
 * Case lists pin exact spellings and near misses, loops send every index through its name and
 * back, and the table sizes and the text for an index outside the table are fixed too. Count
 * doubles as the lookup's answer for an unknown name.
 */
#include <gtest/gtest.h>

#include "world/ComponentType.h"
#include "world/EventType.h"

namespace {

struct NameCase {
    const char* name;
    int expected;
};

// The accepted text can differ from the enumerator: "AlertC" finds Alert, while "Alert" itself
// finds nothing.
TEST(ComponentTypeNames, LookupIsExactAndCaseSensitive) {
    const NameCase cases[] = {
        {"Add a Component", ComponentTypes::None},
        {"AlertC", ComponentTypes::Alert},
        {"Mesh", ComponentTypes::Mesh},
        {"Rigidbody", ComponentTypes::Rigidbody},
        {"LevelTransit", ComponentTypes::LevelTransit},
        {"Transform", ComponentTypes::Transform},
        {"mesh", ComponentTypes::Count},
        {"MESH", ComponentTypes::Count},
        {" Mesh", ComponentTypes::Count},
        {"Mesh ", ComponentTypes::Count},
        {"RigidBody", ComponentTypes::Count},
        {"Alert", ComponentTypes::Count},
        {"", ComponentTypes::Count},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(FindComponentType(c.name), c.expected) << '"' << c.name << '"';
    }
}

TEST(ComponentTypeNames, EveryIndexNamesItself) {
    for (int type = 0; type < ComponentTypes::Count; ++type) {
        // Two entries with the same text would fail here, since a lookup can return only one of
        // their indices.
        EXPECT_EQ(FindComponentType(ComponentName(type)), type);
    }
    EXPECT_EQ(ComponentName(-1), "Error: [ENUM NOT FOUND!]");
    EXPECT_EQ(ComponentName(ComponentTypes::Count), "Error: [ENUM NOT FOUND!]");
    EXPECT_EQ(ComponentTypes::Count, 37);
}

TEST(EventTypeNames, LookupIsExactAndCaseSensitive) {
    // LevelTransit is listed under "Switch_Levels", so the enumerator's own spelling is a miss.
    const NameCase cases[] = {
        {"Activate_Function", EventTypes::ActivateFunction},
        {"Reset_Data", EventTypes::ResetLevelData},
        {"Switch_Levels", EventTypes::LevelTransit},
        {"WaitForLineEmitter", EventTypes::WaitForLineEmitter},
        {"Wait_For_Particles", EventTypes::WaitForParticles},
        {"wait", EventTypes::Count},
        {"Wait_For_LineEmitter", EventTypes::Count},
        {"LevelTransit", EventTypes::Count},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(FindEventType(c.name), c.expected) << '"' << c.name << '"';
    }
    for (int type = 0; type < EventTypes::Count; ++type) {
        EXPECT_EQ(FindEventType(EventName(type)), type);
    }
    EXPECT_EQ(EventTypes::Count, 50);
    EXPECT_EQ(EventName(50), "Error: [ENUM NOT FOUND!]");
}

} // namespace
