#include "physics/MovingPairFinder.h"

#include "PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The pairs of a plain double loop with the exact box test.
std::vector<std::pair<int, int>> OverlappingPairs(const std::vector<RigidBodyC*>& bodies, const std::vector<char>& active)
{
    std::vector<std::pair<int, int>> expected;
    for (size_t i = 0; i < bodies.size(); ++i)
        for (size_t j = i + 1; j < bodies.size(); ++j) {
            const RigidBodyC& a = *bodies[i];
            const RigidBodyC& b = *bodies[j];
            const Vector2D d = a.Position - b.Position;
            const Vector2D ha = a.GetShape().halfExtents;
            const Vector2D hb = b.GetShape().halfExtents;
            if (active[i] && !a.IsStatic() && !b.IsStatic() && ha.x + hb.x - std::fabs(d.x) > 0.0f &&
                ha.y + hb.y - std::fabs(d.y) > 0.0f)
                expected.emplace_back(static_cast<int>(i), static_cast<int>(j));
        }
    return expected;
}

void ExpectEveryOverlappingPair(MovingPairFinder& finder, const std::vector<RigidBodyC*>& bodies,
                                const std::vector<char>& active)
{
    const auto expected = OverlappingPairs(bodies, active);
    ASSERT_GT(expected.size(), 50u);
    const auto& found = finder.Find(bodies, active);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    EXPECT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end());
    for (const auto& pair : expected)
        EXPECT_TRUE(std::binary_search(found.begin(), found.end(), pair)) << pair.first << "," << pair.second;
}

} // namespace

// Every pair the exact box test accepts is found, in the order of a double loop, for boxes of
// mixed sizes crowded together, with some bodies static or not taking part. The finder keeps the
// last step's order as a start: it must not matter whether the bodies moved a little, the list
// was reordered or it lost bodies since.
TEST(MovingPairFinder, FindsEveryOverlappingPairInListOrder)
{
    PhysicsTestScene scene;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> coordinate(-0.2f, 0.2f);
    std::uniform_int_distribution<int> cells(1, 6);
    std::vector<RigidBodyC*> bodies;
    for (int i = 0; i < 300; ++i) {
        RigidBodyC& body = scene.Add({coordinate(random), coordinate(random)},
                                     {static_cast<float>(cells(random)), static_cast<float>(cells(random))},
                                     i % 10 == 0 ? 0.0f : 1.0f);
        bodies.push_back(&body);
    }
    std::vector<char> active(bodies.size());
    for (size_t i = 0; i < active.size(); ++i)
        active[i] = i % 7 != 0;

    MovingPairFinder finder;
    ExpectEveryOverlappingPair(finder, bodies, active);

    std::uniform_real_distribution<float> nudge(-0.01f, 0.01f);
    for (RigidBodyC* body : bodies)
        body->Position += Vector2D(nudge(random), nudge(random));
    ExpectEveryOverlappingPair(finder, bodies, active);

    std::reverse(bodies.begin(), bodies.end());
    ExpectEveryOverlappingPair(finder, bodies, active);

    bodies.resize(200);
    active.resize(200);
    ExpectEveryOverlappingPair(finder, bodies, active);
}
