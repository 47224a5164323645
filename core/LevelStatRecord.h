#pragma once

#include <cstdint>
#include <string>

// One level's statistics: visits, restarts and how long the last visit lasted.
struct LevelStatRecord {
    std::string name;
    std::uint32_t visited = 0;
    std::uint32_t restarted = 0;
    std::string timeSpent;
};
