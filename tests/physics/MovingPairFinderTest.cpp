#include "physics/MovingPairFinder.h"

#include "PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

// Every pair the exact box test accepts is found, in the order of a double loop, for boxes of
// mixed sizes crowded together, with some bodies static or not taking part.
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
    ASSERT_GT(expected.size(), 100u);

    MovingPairFinder finder;
    const auto& found = finder.Find(bodies, active);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    EXPECT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end());
    for (const auto& pair : expected)
        EXPECT_TRUE(std::binary_search(found.begin(), found.end(), pair)) << pair.first << "," << pair.second;
}
