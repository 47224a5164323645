#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What the game's level loader makes of a level text: its entities and the ERROR lines it logged.
struct LevelLoadReport {
    std::size_t entities = 0;
    std::vector<std::string> errors;
};

// Loads and sets up the level as a game scene does (without a window: nothing is drawn).
LevelLoadReport LoadLikeTheGame(const std::string& levelText);
