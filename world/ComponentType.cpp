/*
 * Translates between component type numbers and their XML element names, one table serving both
 * directions through the name table helpers.
 */
#include "world/ComponentType.h"

#include "world/NameTable.h"

namespace {
// The order must follow the ComponentTypes enum, since a type is the index of its name: "AlertC"
// stands at 1, the value of ComponentTypes::Alert.
constexpr std::string_view kComponentNames[ComponentTypes::Count] = {
    "Add a Component", "AlertC", "Animator", "Button", "ButtonManager", "Carry", "Controller",
    "Creator", "DebugController", "EnemyDistort", "EnemyDoll", "EnemyMother", "EnemyPatrolR",
    "EnemyStatic", "EventObject", "Hidable", "HUD", "Identifier", "Interact", "LevelTransit",
    "Light", "LineEmitter", "Mesh", "Notes", "NPC", "ParticleSystem", "Pickup", "Player",
    "Rigidbody", "Ripple", "SavePoint", "Shadow", "SimpleTimer", "Socket", "Sound", "Text",
    "Transform"};
} // namespace

ComponentType FindComponentType(std::string_view name) {
    return FindInNameTable(kComponentNames, ComponentTypes::Count, name);
}

std::string_view ComponentName(ComponentType type) {
    return NameAt(kComponentNames, ComponentTypes::Count, type);
}

bool IsComponentType(int value) { return value >= 0 && value < ComponentTypes::Count; }
