#include "physics/QuadTree.h"

#include "PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

BoundingBox Around(const Vector2D& centre, float width, float height)
{
    BoundingBox box(0.0f, 0.0f, Vector2D());
    box.SetPosition(centre);
    box.SetWidth(width);
    box.SetHeight(height);
    return box;
}

} // namespace

TEST(QuadTree, FifthBodySubdividesAndLandsInTheChildItMeets)
{
    PhysicsTestScene scene;
    QuadTree tree(EngineWorldBox());
    const Vector2D spot(1.0f, 1.0f);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(tree.Insert(&scene.Add(spot, Vector2D(1.0f, 1.0f), 0.0f, false)));
    EXPECT_EQ(tree.GetRoot().GetCount(), 4);
    ASSERT_TRUE(tree.GetRoot().HasChildren());
    EXPECT_EQ(tree.GetRoot().GetChild(2).GetCount(), 1); // top-right
    EXPECT_EQ(tree.CountItems(), 5);
    EXPECT_EQ(tree.Query(Around(spot, 0.1f, 0.1f)).size(), 5u);
}

TEST(QuadTree, BodyStoredInSeveralNodesIsFoundOnce)
{
    PhysicsTestScene scene;
    QuadTree tree(EngineWorldBox());
    for (int i = 0; i < 4; ++i)
        tree.Insert(&scene.Add(Vector2D(-1.5f, -1.5f), Vector2D(1.0f, 1.0f), 0.0f, false));
    RigidBodyC& straddling = scene.Add(Vector2D(0.0f, 0.0f), Vector2D(4.0f, 4.0f), 0.0f, false);
    tree.Insert(&straddling);
    EXPECT_EQ(tree.CountItems(), 8); // four children hold it
    const auto found = tree.Query(Around(Vector2D(0.0f, 0.0f), 0.01f, 0.01f));
    EXPECT_EQ(std::count(found.begin(), found.end(), &straddling), 1);
}

TEST(QuadTree, BoxOutsideOrOnlyTouchingTheRegionNeitherInsertsNorFinds)
{
    PhysicsTestScene scene;
    QuadTree tree(EngineWorldBox());
    EXPECT_FALSE(tree.Insert(&scene.Add(Vector2D(2.5f, 0.0f), Vector2D(1.0f, 1.0f), 0.0f, false)));
    EXPECT_TRUE(tree.Insert(&scene.Add(Vector2D(1.9f, 0.0f), Vector2D(1.0f, 1.0f), 0.0f, false)));
    EXPECT_TRUE(tree.Query(Around(Vector2D(2.25f, 0.0f), 0.5f, 0.5f)).empty()); // shares the edge x = 2
    EXPECT_EQ(tree.Query(Around(Vector2D(2.25f, 0.0f), 0.5001f, 0.5f)).size(), 1u);
}

TEST(QuadTree, RemoveLeavesRoomAndChildrenForTheNextInsert)
{
    PhysicsTestScene scene;
    QuadTree tree(EngineWorldBox());
    std::vector<RigidBodyC*> bodies;
    for (int i = 0; i < 5; ++i) {
        bodies.push_back(&scene.Add(Vector2D(1.0f, 1.0f), Vector2D(1.0f, 1.0f), 0.0f, false));
        tree.Insert(bodies.back());
    }
    tree.Remove(bodies[0]);
    EXPECT_EQ(tree.GetRoot().GetCount(), 3);
    EXPECT_EQ(tree.CountItems(), 4);
    const auto found = tree.Query(Around(Vector2D(1.0f, 1.0f), 0.1f, 0.1f));
    EXPECT_EQ(std::count(found.begin(), found.end(), bodies[0]), 0);

    RigidBodyC& next = scene.Add(Vector2D(1.0f, 1.0f), Vector2D(1.0f, 1.0f), 0.0f, false);
    tree.Insert(&next);
    EXPECT_EQ(tree.GetRoot().GetCount(), 4);
    EXPECT_EQ(tree.GetRoot().GetChild(2).GetCount(), 2); // stored in the root and passed down
}

TEST(QuadTree, RebuildLeavesOneEmptyRootOverTheSameRegion)
{
    PhysicsTestScene scene;
    QuadTree tree(EngineWorldBox());
    for (int i = 0; i < 20; ++i)
        tree.Insert(&scene.Add(Vector2D(1.0f, 1.0f), Vector2D(1.0f, 1.0f), 0.0f, false));
    tree.Rebuild();
    EXPECT_EQ(tree.CountItems(), 0);
    EXPECT_FALSE(tree.GetRoot().HasChildren());
    EXPECT_EQ(tree.GetRoot().GetRegion().GetMax().x, 2.0f);
    EXPECT_EQ(tree.GetRoot().GetRegion().GetMin().y, -2.0f);
}
