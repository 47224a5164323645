#include "physics/BodyContactIndex.h"

#include "physics/Contact.h"

#include <algorithm>
#include <functional>

void BodyContactIndex::Build(const Contact* contacts, int count)
{
    entries.clear();
    for (int i = 0; i < count; ++i) {
        entries.emplace_back(contacts[i].bodyA, i);
        if (contacts[i].bodyB != nullptr && contacts[i].bodyB != contacts[i].bodyA)
            entries.emplace_back(contacts[i].bodyB, i);
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return std::less<const RigidBodyC*>()(a.first, b.first);
        return a.second < b.second;
    });
    visited.assign(static_cast<std::size_t>(count), 0);
    visit = 0;
}

std::pair<std::size_t, std::size_t> BodyContactIndex::Range(const RigidBodyC* body) const
{
    const auto less = [](const std::pair<const RigidBodyC*, int>& entry, const RigidBodyC* key) {
        return std::less<const RigidBodyC*>()(entry.first, key);
    };
    const auto begin = std::lower_bound(entries.begin(), entries.end(), body, less);
    auto end = begin;
    while (end != entries.end() && end->first == body)
        ++end;
    return {static_cast<std::size_t>(begin - entries.begin()), static_cast<std::size_t>(end - entries.begin())};
}
