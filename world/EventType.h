#pragma once

#include <string_view>

// Index into the event name table; the XML element name of an event kind.
using EventType = int;

namespace EventTypes {
enum : EventType {
    ActivateFunction,
    ActivateLight,
    ActivateObject,
    AddAsStaticObject,
    AttractEnemy,
    BlurScreen,
    BtnSettingsEvent,
    ButtonEvent,
    CameraFade,
    CameraOffset,
    CameraShake,
    CameraTarget,
    CameraZoom,
    ChangeLighting,
    ChangeLightingWorld,
    ChangeTint,
    CreateRipple,
    CreateTextBox,
    CrouchPlayer,
    DestroyObject,
    DisableEnemy,
    DisablePlayer,
    EnablePlayer,
    ExitGame,
    FadeInBGMs,
    FadeInLSFX,
    FadeOutBGMs,
    FadeOutLSFX,
    FadeSpace,
    FlipPlayer,
    FollowPlayerFacing,
    MoveBG,
    MoveCamera,
    MoveObject,
    PlaySFX,
    ResetLevelData,
    RestartLevel,
    SetGlobalVariable,
    SpawnItem,
    SpecialNotes,
    LevelTransit,
    TextTransition,
    ToggleComponent,
    ToggleHUD,
    ToggleSpace,
    UncrouchPlayer,
    UpdateMesh,
    Wait,
    WaitForLineEmitter,
    WaitForParticles,
    Count
};
} // namespace EventTypes

// Exact, case-sensitive lookup; EventTypes::Count when the name is not in the table.
EventType FindEventType(std::string_view name);

// The element name of a type; "Error: [ENUM NOT FOUND!]" outside the table.
std::string_view EventName(EventType type);

bool IsEventType(int value);
