#pragma once

#include <array>

// XML names of the field groups, in the order they are declared, written and read.
inline constexpr std::array<const char*, 17> kFieldGroupNames = {
    "floats", "strings", "componenttypes", "veccomponenttypes", "bools", "ints", "vec2ds",
    "vecints", "vecstrings", "vecvec2ds", "vecEvents", "vec3ds", "soundstructs",
    "callableFunctions", "animSyncs", "vecvec4ds", "vecFloats"};

// Group of the object-id fields, after the others.
inline constexpr const char* kObjectIdGroupName = "objIDs";
