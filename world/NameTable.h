#pragma once

#include <cstddef>
#include <string_view>

// Text shown for an index outside a name table.
inline constexpr std::string_view kNameNotFound = "Error: [ENUM NOT FOUND!]";

// Index of the first entry equal to name (exact bytes), or count when none is.
inline int FindInNameTable(const std::string_view* table, int count, std::string_view name) {
    for (int i = 0; i < count; ++i) {
        if (table[i] == name) {
            return i;
        }
    }
    return count;
}

inline std::string_view NameAt(const std::string_view* table, int count, int index) {
    return index >= 0 && index < count ? table[index] : kNameNotFound;
}
