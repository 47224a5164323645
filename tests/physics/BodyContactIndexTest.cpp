#include "physics/BodyContactIndex.h"
#include "physics/Contact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The contacts the index visits for the given contact, with the side that was shared.
template <typename Walk>
std::vector<std::pair<int, bool>> Visited(Walk walk)
{
    std::vector<std::pair<int, bool>> visited;
    walk([&](const BodyContactIndex::Neighbour& neighbour, bool ofA) { visited.push_back({neighbour.contact, ofA}); });
    std::sort(visited.begin(), visited.end());
    return visited;
}

} // namespace

// One body in the middle touches five others: contacts along x, along y and oblique, plus one
// contact between two of the others; the middle contact's own two bodies both move.
TEST(BodyContactIndex, NeighboursAlongTheNormalLeaveOutOnlyTheOtherAxis)
{
    std::array<RigidBodyC, 6> bodies;
    RigidBodyC* middle = &bodies[0];
    std::array<Contact, 6> contacts;
    const Vector2D normals[] = {{1.0f, 0.0f}, {0.0f, -1.0f}, {0.6f, 0.8f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};
    for (int i = 0; i < 5; ++i) {
        contacts[i].bodyA = middle;
        contacts[i].bodyB = &bodies[i + 1];
        contacts[i].normal = normals[i];
    }
    contacts[5].bodyA = &bodies[1]; // shares body B of contact 0, along x
    contacts[5].bodyB = &bodies[2];
    contacts[5].normal = normals[5];
    BodyContactIndex index;
    index.Build(contacts.data(), 6);

    struct Case {
        int contact;
        std::vector<std::pair<int, bool>> all;   // every neighbour
        std::vector<std::pair<int, bool>> along; // those a movement along its normal can change
    };
    const Case cases[] = {
        // along x: the y contacts 1 and 4 are left out, the oblique one and contact 5 at body B stay
        {0, {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}, {5, false}},
         {{0, true}, {2, true}, {3, true}, {5, false}}},
        // along y: the x contacts 0 and 3 are left out, and contact 5 (along x) at body B
        {1, {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}, {5, false}}, {{1, true}, {2, true}, {4, true}}},
        // oblique: nothing is left out
        {2, {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}}, {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Visited([&](auto visit) { index.ForNeighbours(c.contact, true, true, visit); }), c.all) << c.contact;
        EXPECT_EQ(Visited([&](auto visit) { index.ForNeighboursAlongNormal(c.contact, true, true, visit); }), c.along)
            << c.contact;
    }
    // Only the moved side's contacts are visited.
    EXPECT_EQ(Visited([&](auto visit) { index.ForNeighboursAlongNormal(0, false, true, visit); }),
              (std::vector<std::pair<int, bool>>{{0, false}, {5, false}}));
}
