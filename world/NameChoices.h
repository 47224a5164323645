#pragma once

#include <array>
#include <string>
#include <string_view>

// The texts of entries First .. First + Count - 1 of a name table as C strings, the items of a GUI
// drop-down; built on first use and kept for the run.
template <std::string_view (*Name)(int), int First, int Count>
const std::array<const char*, Count>& NameChoices() {
    static const std::array<std::string, Count> texts = [] {
        std::array<std::string, Count> names;
        for (int i = 0; i < Count; ++i) {
            names[i] = std::string(Name(First + i));
        }
        return names;
    }();
    static const std::array<const char*, Count> pointers = [] {
        std::array<const char*, Count> names{};
        for (int i = 0; i < Count; ++i) {
            names[i] = texts[i].c_str();
        }
        return names;
    }();
    return pointers;
}
