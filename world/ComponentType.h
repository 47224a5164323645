#pragma once

#include <string_view>

// Index into the component name table; the XML element name of a component kind.
using ComponentType = int;

namespace ComponentTypes {
enum : ComponentType {
    None,
    Alert,
    Animator,
    Button,
    ButtonManager,
    Carry,
    Controller,
    Creator,
    DebugController,
    EnemyDistort,
    EnemyDoll,
    EnemyMother,
    EnemyPatrolR,
    EnemyStatic,
    EventObject,
    Hidable,
    HUD,
    Identifier,
    Interact,
    LevelTransit,
    Light,
    LineEmitter,
    Mesh,
    Notes,
    NPC,
    ParticleSystem,
    Pickup,
    Player,
    Rigidbody,
    Ripple,
    SavePoint,
    Shadow,
    SimpleTimer,
    Socket,
    Sound,
    Text,
    Transform,
    Count
};
} // namespace ComponentTypes

// Exact, case-sensitive lookup; ComponentTypes::Count when the name is not in the table.
ComponentType FindComponentType(std::string_view name);

// The element name of a type; "Error: [ENUM NOT FOUND!]" outside the table.
std::string_view ComponentName(ComponentType type);

bool IsComponentType(int value);
