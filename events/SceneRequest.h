#pragma once

#include <string>

// Asks the running scene to switch to name at its next update; the player enters the new level by
// door (-1: no door). A name from level data is either a scene word ("END", "RETURN", "CM", ...,
// no folder and no extension) or a file inside the game's SaveFile folder; any other name is
// refused with one ERROR line and nothing is requested; a file is requested by its resolved game
// path. Answers whether the switch was requested.
bool RequestScene(const std::string& name, int door = -1);
