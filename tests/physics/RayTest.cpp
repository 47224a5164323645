/*
 * Checks how a ray reports its hit on an axis-aligned box. The distances are expected in multiples
 * of the direction vector rather than in world units, and a miss is expected to leave -1. One
 * table covers the geometry, while separate tests cover a box behind the origin, the offset, and
 * the list of recorded hits.
 */
#include "physics/BoundingBox.h"
#include "physics/Ray.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

BoundingBox Box(float minX, float minY, float maxX, float maxY)
{
    // The box is placed before it gets its sizes, because SetWidth and SetHeight build the corners
    // around the current centre.
    BoundingBox box(0.0f, 0.0f, Vector2D());
    box.SetPosition(Vector2D((minX + maxX) / 2.0f, (minY + maxY) / 2.0f));
    box.SetWidth(maxX - minX);
    box.SetHeight(maxY - minY);
    return box;
}

struct RayCase {
    const char* name;
    Vector2D origin;
    Vector2D direction;
    bool hit;
    float distance;
};

} // namespace

TEST(Ray, DistancesAgainstABox)
{
    // The box spans (0.5, -0.1) to (0.7, 0.1) unless the case is about the box behind.
    const RayCase cases[] = {
        {"ahead", {0.0f, 0.0f}, {1.0f, 0.0f}, true, 0.5f},
        {"half-length direction", {0.0f, 0.0f}, {0.5f, 0.0f}, true, 1.0f},
        {"above the top edge", {0.0f, 0.2f}, {1.0f, 0.0f}, false, -1.0f},
        {"along the top edge", {0.0f, 0.1f}, {1.0f, 0.0f}, true, 0.5f},
        {"origin inside", {0.6f, 0.0f}, {1.0f, 0.0f}, true, 0.1f},
        {"diagonal enters through the bottom", {0.45f, -0.3f}, {0.2f, 0.4f}, true, 0.5f},
        {"negative zero y", {0.0f, 0.0f}, {1.0f, -0.0f}, true, 0.5f},
        {"zero direction outside", {0.0f, 0.0f}, {0.0f, 0.0f}, false, -1.0f},
        {"zero direction inside", {0.6f, 0.05f}, {0.0f, 0.0f}, true, 0.0f},
    };
    const BoundingBox box = Box(0.5f, -0.1f, 0.7f, 0.1f);
    for (const RayCase& c : cases) {
        Ray ray(c.origin, c.direction);
        EXPECT_EQ(ray.Intersect(box), c.hit) << c.name;
        EXPECT_NEAR(ray.GetHitDistance(), c.distance, 1e-5f) << c.name;
        EXPECT_FALSE(std::isnan(ray.GetHitDistance())) << c.name;
    }
}

TEST(Ray, BoxBehindTheOriginIsMissed)
{
    Ray ray(Vector2D(0.0f, 0.0f), Vector2D(1.0f, 0.0f));
    EXPECT_FALSE(ray.Intersect(Box(-0.7f, -0.1f, -0.5f, 0.1f)));
    EXPECT_EQ(ray.GetHitDistance(), -1.0f);
}

TEST(Ray, OffsetActsOncePerTestWithoutMovingTheOrigin)
{
    Ray ray(Vector2D(0.0f, 0.0f), Vector2D(1.0f, 0.0f));
    ray.offset = Vector2D(0.1f, 0.0f);
    const BoundingBox box = Box(0.5f, -0.1f, 0.7f, 0.1f);
    for (int test = 0; test < 3; ++test) {
        ASSERT_TRUE(ray.Intersect(box));
        // The shifted start is 0.1, so the face at 0.5 is 0.4 away. An offset added to the origin
        // for good would give 0.3 on the second pass.
        EXPECT_NEAR(ray.GetHitDistance(), 0.4f, 1e-6f);
    }
    EXPECT_EQ(ray.origin.x, 0.0f);
}

TEST(Ray, TakeHitsEmptiesTheList)
{
    Ray ray;
    ray.RecordHit(nullptr, 0.25f);
    ASSERT_EQ(ray.TakeHits().size(), 1u);
    EXPECT_TRUE(ray.TakeHits().empty());
}
