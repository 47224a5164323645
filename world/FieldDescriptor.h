#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// Size of the editable text cache of a string field, terminator included.
inline constexpr std::size_t kFieldTextSize = 260;
using FieldText = std::array<char, kFieldTextSize>;

// One registered field. The member belongs to the registering object and is only addressed here;
// the cache is the authored value that saving writes and the editor edits.
template <typename Member, typename Cache = Member>
struct FieldDescriptor {
    std::string name;
    std::string help;
    Member* member = nullptr;
    Cache cache{};
};

// The field registered for member, or null.
template <typename Field, typename Member>
Field* FindFieldOf(std::vector<Field>& fields, const Member& member) {
    for (Field& field : fields) {
        if (field.member == &member) {
            return &field;
        }
    }
    return nullptr;
}
