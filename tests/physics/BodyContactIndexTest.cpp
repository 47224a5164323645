#include "physics/BodyContactIndex.h"
#include "physics/Contact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Visits = std::vector<std::pair<int, bool>>; // contact, shared body is the given contact's A

Visits Visited(const BodyContactIndex& index, int contact, BodyContactIndex::Moved a, BodyContactIndex::Moved b)
{
    Visits visited;
    index.ForNeighbours(contact, a, b, [&](const BodyContactIndex::Neighbour& neighbour, bool ofA) {
        visited.push_back({neighbour.contact, ofA});
    });
    std::sort(visited.begin(), visited.end());
    return visited;
}

// ForEveryNeighbour's visits marked changed, and every contact it passed, each once.
std::pair<Visits, std::vector<int>> EveryNeighbour(const BodyContactIndex& index, int contact, BodyContactIndex::Moved a,
                                                   BodyContactIndex::Moved b)
{
    Visits changed;
    std::vector<int> passed;
    index.ForEveryNeighbour(contact, a, b, [&](const BodyContactIndex::Neighbour& neighbour, bool ofA, bool alters) {
        passed.push_back(neighbour.contact);
        if (alters)
            changed.push_back({neighbour.contact, ofA});
    });
    std::sort(changed.begin(), changed.end());
    std::sort(passed.begin(), passed.end());
    passed.erase(std::unique(passed.begin(), passed.end()), passed.end());
    return {changed, passed};
}

} // namespace

// One body in the middle touches five others: contacts along x, along y and oblique, plus one
// contact along x between two of the others. A neighbour is visited once for each change that can
// alter it; one whose normal lies along the other axis than the change is passed over.
TEST(BodyContactIndex, VisitsTheNeighboursAChangeCanAlter)
{
    std::array<RigidBodyC, 6> bodies;
    std::array<Contact, 6> contacts;
    const Vector2D normals[] = {{1.0f, 0.0f}, {0.0f, -1.0f}, {0.6f, 0.8f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};
    for (int i = 0; i < 5; ++i) {
        contacts[i].bodyA = &bodies[0];
        contacts[i].bodyB = &bodies[i + 1];
        contacts[i].normal = normals[i];
    }
    contacts[5].bodyA = &bodies[1]; // shares body B of contact 0
    contacts[5].bodyB = &bodies[2]; // and body B of contact 1
    contacts[5].normal = normals[5];
    BodyContactIndex index;
    index.Build(contacts.data(), 6);

    const BodyContactIndex::Moved none{false, false};
    const BodyContactIndex::Moved both{true, true};
    const BodyContactIndex::Moved alongX{true, false};
    const BodyContactIndex::Moved alongY{false, true};
    struct Case {
        const char* name;
        int contact;
        BodyContactIndex::Moved a;
        BodyContactIndex::Moved b;
        Visits expected;
    };
    const Case cases[] = {
        {"both parts of both bodies", 0, both, both, {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}, {5, false}}},
        {"x only: the y contacts are passed over", 0, alongX, alongX, {{0, true}, {2, true}, {3, true}, {5, false}}},
        {"y only: the x contacts are passed over", 1, alongY, alongY, {{1, true}, {2, true}, {4, true}}},
        {"body B only", 0, none, both, {{0, false}, {5, false}}},
        {"nothing moved", 2, none, none, {}},
        // The contact itself is along y: skipped at A (only x changed) it is visited at B.
        {"a contact both ends share, missed at A", 1, alongX, alongY, {{0, true}, {1, false}, {2, true}, {3, true}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Visited(index, c.contact, c.a, c.b), c.expected) << c.name;
        // The walk without jumps marks exactly the visits ForNeighbours makes, and passes every
        // contact of the bodies that changed.
        const auto [changed, passed] = EveryNeighbour(index, c.contact, c.a, c.b);
        EXPECT_EQ(changed, c.expected) << c.name;
        std::vector<int> ofBodies;
        const RigidBodyC* changedA = c.a.Any() ? contacts[c.contact].bodyA : nullptr;
        const RigidBodyC* changedB = c.b.Any() ? contacts[c.contact].bodyB : nullptr;
        for (int i = 0; i < 6; ++i)
            for (const RigidBodyC* end : {contacts[i].bodyA, contacts[i].bodyB})
                if (end == changedA || end == changedB) {
                    ofBodies.push_back(i);
                    break;
                }
        EXPECT_EQ(passed, ofBodies) << c.name;
    }
}
