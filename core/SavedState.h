#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Vector2D.h"

// One value a component kept across a reload of its level.
template <typename T>
struct SavedValue {
    T value{};
    int index = 0;         // position of the member in its component's marked list of this kind
    int componentType = 0; // ComponentType of the component that stored it
    int ordinal = 0;       // which component of that type on the entity (0 = the first)
};

struct EntitySavedValues {
    std::vector<SavedValue<Vector2D>> vec2ds;
    std::vector<SavedValue<bool>> bools;
    std::vector<SavedValue<float>> floats;
    std::vector<SavedValue<int>> ints;

    void Clear() {
        vec2ds.clear();
        bools.clear();
        floats.clear();
        ints.clear();
    }
};

// Entity id (its tile index) to the values its components kept.
using LevelSavedState = std::map<int, EntitySavedValues>;

// Level file to its saved state.
using SavedStateMap = std::map<std::string, LevelSavedState>;
