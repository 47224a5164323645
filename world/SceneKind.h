#pragma once

#include <string>

// What a scene name asks for when a scene switches to it.
enum class SceneKind : int {
    None = 0,
    MainMenu = 1,
    PauseMenu = 2,
    ConfirmMenu = 3,
    Settings = 4,
    HowToPlay = 5,
    Credits = 6,
    Return = 7,
    MainMenuFromConfirm = 8,
    InGame = 9,
    End = 10,
    Hud = 11,
    Restart = 12,
};

// The kind a name asks for, seen from a scene of kind `current`. Menu files are matched on the file's
// base name (folder and ".xml" dropped), scene words on the whole name; anything else is a level.
SceneKind KindFromName(const std::string& name, SceneKind current);
// The log's name of a kind.
std::string SceneKindName(SceneKind kind);
