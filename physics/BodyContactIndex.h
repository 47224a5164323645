#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class RigidBodyC;
struct Contact;

// For each body of a pool, the contacts that involve it, so that a change to one body touches
// only its own contacts.
class BodyContactIndex {
public:
    void Build(const Contact* contacts, int count);
    // Calls visitContact(index) once for every contact that shares body A (when aMoved) or body B
    // (when bMoved) with the given contact.
    template <typename Visit>
    void ForNeighbours(int contact, bool aMoved, bool bMoved, Visit visitContact);

private:
    using Span = std::pair<std::size_t, std::size_t>;

    std::vector<std::pair<const RigidBodyC*, int>> entries; // sorted by body, then contact
    std::vector<std::pair<Span, Span>> spans;                // per contact: entries of body A, of body B
    std::vector<int> visited;                                // per contact: the visit that last reached it
    int visit = 0;
};

template <typename Visit>
void BodyContactIndex::ForNeighbours(int contact, bool aMoved, bool bMoved, Visit visitContact)
{
    const int stamp = ++visit;
    const auto& [spanA, spanB] = spans[static_cast<std::size_t>(contact)];
    for (const auto& [moved, span] : {std::pair<bool, Span>{aMoved, spanA}, std::pair<bool, Span>{bMoved, spanB}}) {
        if (!moved)
            continue;
        for (std::size_t i = span.first; i < span.second; ++i) {
            const int neighbour = entries[i].second;
            if (visited[static_cast<std::size_t>(neighbour)] == stamp)
                continue;
            visited[static_cast<std::size_t>(neighbour)] = stamp;
            visitContact(neighbour);
        }
    }
}
