/*
 * Fills both lookup maps from the list the object has already taken over, which is why the loops
 * read the member and not the moved-from parameter.
 */
#include "core/EnumTable.h"

#include <utility>

EnumTable::EnumTable(std::vector<EnumEntry> entries) : entries_(std::move(entries)) {
    for (const EnumEntry& entry : entries_) {
        idsByName_[entry.name] = entry.id;
    }
    for (const EnumEntry& entry : entries_) {
        namesById_[entry.id] = entry.name;
    }
}

std::string EnumTable::ToString(int id) const {
    const auto found = namesById_.find(id);
    return found == namesById_.end() ? std::string(kNotFound) : found->second;
}
