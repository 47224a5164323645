#pragma once

#include <map>
#include <string>
#include <vector>

struct EnumEntry {
    int id;
    std::string name;
};

// Two-way table between integer ids and names, filled once by its constructor.
// A repeated name keeps the later id; a repeated id keeps the later name.
class EnumTable {
public:
    static constexpr const char* kNotFound = "Error: [ENUM NOT FOUND!]";

    EnumTable() = default;
    explicit EnumTable(std::vector<EnumEntry> entries);

    // The name of id, or kNotFound.
    std::string ToString(int id) const;
    // Exact, case-sensitive lookup; callers log "ENUM not found!" on a miss.
    const std::map<std::string, int>& IdsByName() const { return idsByName_; }
    // The construction list, in order, duplicates included.
    const std::vector<EnumEntry>& Entries() const { return entries_; }

private:
    std::map<int, std::string> namesById_;
    std::map<std::string, int> idsByName_;
    std::vector<EnumEntry> entries_;
};
