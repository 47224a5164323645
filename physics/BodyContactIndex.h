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
    void ForNeighbours(int contact, bool aMoved, bool bMoved, Visit visitContact) const;

private:
    struct Entry {
        int contact;
        const RigidBodyC* other; // the contact's other body
    };
    struct Spans {
        const RigidBodyC* bodyA;
        int beginA, endA; // entries of body A
        int beginB, endB; // entries of body B
    };

    struct Slot {
        const RigidBodyC* body;
        int group; // -1: free
    };

    // The group of the body's entries, a new one for a body not seen yet.
    int GroupOf(const RigidBodyC* body);

    std::vector<Entry> entries; // grouped by body, each group in contact order
    std::vector<Spans> spans;   // per contact
    std::vector<Slot> slots;    // open addressing over the bodies of the pool
    std::vector<int> groupSize;
    std::vector<int> groupBegin; // one more than there are groups
    std::vector<int> groupFill;
    std::vector<std::pair<int, int>> endGroups; // per contact: the groups of body A and body B
};

// A contact that shares both bodies lies in both spans: the second span passes over it.
template <typename Visit>
void BodyContactIndex::ForNeighbours(int contact, bool aMoved, bool bMoved, Visit visitContact) const
{
    const Spans& span = spans[static_cast<std::size_t>(contact)];
    if (aMoved)
        for (int i = span.beginA; i < span.endA; ++i)
            visitContact(entries[static_cast<std::size_t>(i)].contact);
    if (bMoved)
        for (int i = span.beginB; i < span.endB; ++i) {
            const Entry& entry = entries[static_cast<std::size_t>(i)];
            if (!aMoved || entry.other != span.bodyA)
                visitContact(entry.contact);
        }
}
