#include "physics/BodyContactIndex.h"

#include "physics/Contact.h"

#include <algorithm>
#include <functional>

void BodyContactIndex::Build(const Contact* contacts, int count)
{
    entries.clear();
    for (int i = 0; i < count; ++i) {
        entries.emplace_back(contacts[i].bodyA, i);
        entries.emplace_back(contacts[i].bodyB, i);
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return std::less<const RigidBodyC*>()(a.first, b.first);
        return a.second < b.second;
    });
    spans.assign(static_cast<std::size_t>(count), {});
    for (std::size_t begin = 0; begin < entries.size();) {
        std::size_t end = begin;
        while (end < entries.size() && entries[end].first == entries[begin].first)
            ++end;
        for (std::size_t i = begin; i < end; ++i) {
            const Contact& contact = contacts[entries[i].second];
            auto& span = spans[static_cast<std::size_t>(entries[i].second)];
            (contact.bodyA == entries[i].first ? span.first : span.second) = {begin, end};
        }
        begin = end;
    }
    visited.assign(static_cast<std::size_t>(count), 0);
    visit = 0;
}
