#include "physics/BodyContactIndex.h"

#include "physics/Contact.h"

#include <algorithm>
#include <functional>

void BodyContactIndex::Build(const Contact* contacts, int count)
{
    sorted.clear();
    for (int i = 0; i < count; ++i) {
        sorted.emplace_back(contacts[i].bodyA, i);
        if (contacts[i].bodyB != contacts[i].bodyA) // a body listed twice may meet itself
            sorted.emplace_back(contacts[i].bodyB, i);
    }
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return std::less<const RigidBodyC*>()(a.first, b.first);
        return a.second < b.second;
    });
    entries.resize(sorted.size());
    spans.assign(static_cast<std::size_t>(count), {});
    for (std::size_t begin = 0; begin < sorted.size();) {
        std::size_t end = begin;
        while (end < sorted.size() && sorted[end].first == sorted[begin].first)
            ++end;
        for (std::size_t i = begin; i < end; ++i) {
            const Contact& contact = contacts[sorted[i].second];
            Spans& span = spans[static_cast<std::size_t>(sorted[i].second)];
            const bool isA = contact.bodyA == sorted[i].first;
            entries[i] = {sorted[i].second, isA ? contact.bodyB : contact.bodyA};
            if (isA) {
                span.bodyA = contact.bodyA;
                span.beginA = static_cast<int>(begin);
                span.endA = static_cast<int>(end);
            } else {
                span.beginB = static_cast<int>(begin);
                span.endB = static_cast<int>(end);
            }
        }
        begin = end;
    }
}
