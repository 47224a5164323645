/*
 * Checks the quadtree that holds static bodies: how nodes fill and split, how bodies are found,
 * removed and cleared, and how far the tree may grow. The bodies come from a test scene but are
 * not registered with its world, so only the tree under test stores them. Each scene is declared
 * before its tree, so the bodies outlive the tree that points to them. For crowds like those of a
 * level, a plain reference tree receives the same inserts and queries and must give the same
 * answers in the same order.
 */
#include "physics/QuadTree.h"

#include "PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Takes full sizes and not half extents: a width of 0.5 around x = 2.25 starts at x = 2.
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
    // The root keeps its four bodies when it splits, and only the fifth moves on to a child.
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
    // The query box meets all four children, and each offers the same body, so the tree has to
    // filter the repeats.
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
    // The box now starts at 1.99995, just inside the region. The body it finds ends at about
    // 1.907, so a query returns the bodies of the nodes it meets, and callers must still test the
    // boxes.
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
    // The place freed in the root is not refilled from the child, which keeps its one body.
    EXPECT_EQ(tree.GetRoot().GetCount(), 3);
    EXPECT_EQ(tree.CountItems(), 4);
    const auto found = tree.Query(Around(Vector2D(1.0f, 1.0f), 0.1f, 0.1f));
    EXPECT_EQ(std::count(found.begin(), found.end(), bodies[0]), 0);

    RigidBodyC& next = scene.Add(Vector2D(1.0f, 1.0f), Vector2D(1.0f, 1.0f), 0.0f, false);
    tree.Insert(&next);
    EXPECT_EQ(tree.GetRoot().GetCount(), 4);
    // A node with room takes the body even if it has children, and then hands it to them as well.
    // Queries therefore have to expect one body both in a node and below it.
    EXPECT_EQ(tree.GetRoot().GetChild(2).GetCount(), 2); // stored in the root and passed down
}

TEST(QuadTree, RebuildLeavesOneEmptyRootOverTheSameRegion)
{
    PhysicsTestScene scene;
    QuadTree tree(EngineWorldBox());
    for (int i = 0; i < 20; ++i)
        tree.Insert(&scene.Add(Vector2D(1.0f, 1.0f), Vector2D(1.0f, 1.0f), 0.0f, false));
    // Drops the child nodes along with the bodies, but the region must survive because later
    // inserts are tested against it.
    tree.Rebuild();
    EXPECT_EQ(tree.CountItems(), 0);
    EXPECT_FALSE(tree.GetRoot().HasChildren());
    EXPECT_EQ(tree.GetRoot().GetRegion().GetMax().x, 2.0f);
    EXPECT_EQ(tree.GetRoot().GetRegion().GetMin().y, -2.0f);
}

namespace {

// The unbounded region quadtree as it stands without limits: the reference for bodies of a
// level's size.
class PlainQuadTree {
public:
    explicit PlainQuadTree(const BoundingBox& region) : region_(region) {}

    void Insert(RigidBodyC* body)
    {
        const BoundingBox box = body->GetBoundingBox();
        if (!region_.Intersects(box))
            return;
        // A full node stores nothing more and leaves the body to its children. There is no depth
        // limit, so every four bodies on one spot add a level, and this tree suits only crowds of
        // moderate size.
        if (items_.size() == 4) {
            // The children are made once, in the order top-left, bottom-left, top-right,
            // bottom-right. Query visits them in this order, so it shapes the expected answers.
            if (children_.empty())
                for (const Vector2D& offset : {Vector2D(-1, 1), Vector2D(-1, -1), Vector2D(1, 1), Vector2D(1, -1)})
                    children_.emplace_back(Around(Vector2D(region_.GetPosition().x + offset.x * region_.GetWidth() / 4.0f,
                                                           region_.GetPosition().y + offset.y * region_.GetHeight() / 4.0f),
                                                  region_.GetWidth() / 2.0f, region_.GetHeight() / 2.0f));
        } else {
            items_.push_back(body);
        }
        for (PlainQuadTree& child : children_)
            child.Insert(body);
    }

    void Query(const BoundingBox& box, std::vector<RigidBodyC*>& found) const
    {
        if (!region_.Intersects(box))
            return;
        // A node's own bodies come before those of its children, and a body keeps the place where
        // it was first met. The vector is only appended to, so callers clear it between queries.
        for (RigidBodyC* body : items_)
            if (std::find(found.begin(), found.end(), body) == found.end())
                found.push_back(body);
        for (const PlainQuadTree& child : children_)
            child.Query(box, found);
    }

private:
    BoundingBox region_;
    std::vector<RigidBodyC*> items_;
    std::vector<PlainQuadTree> children_;
};

// Rows of merged floor runs, walls, and overlapping blocks up to 27 x 12 tiles, as levels hold them.
void AddLevelLikeBodies(PhysicsTestScene& scene, std::vector<RigidBodyC*>& bodies)
{
    constexpr float TileW = 0.01459f;
    constexpr float TileH = 0.025f;
    unsigned seed = 7;
    const auto next = [&seed](unsigned range) {
        // Unsigned overflow wraps by definition. The upper bits are used because the low bits of
        // such a generator repeat after a short cycle.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    // 27 rows with 4 runs each. A run is at most 29 tiles or 0.423 wide, less than the 0.45
    // between centres, so the runs of a row do not meet.
    for (int row = 0; row < 80; row += 3)
        for (int run = 0; run < 4; ++run)
            bodies.push_back(&scene.Add(Vector2D(-0.7f + static_cast<float>(run) * 0.45f, -0.99f + row * TileH),
                                        Vector2D(static_cast<float>(5 + next(25)), 1.0f), 0.0f, false));
    const float widths[] = {1, 2, 3, 6, 14, 27};
    const float heights[] = {1, 2, 4, 6, 12};
    // The centres fall on a tile grid between -1 and 1, so the blocks overlap one another and the
    // runs but stay inside the world box.
    for (int i = 0; i < 400; ++i)
        bodies.push_back(&scene.Add(Vector2D(-1.0f + static_cast<float>(next(137)) * TileW,
                                             -1.0f + static_cast<float>(next(80)) * TileH),
                                    Vector2D(widths[next(6)], heights[next(5)]), 0.0f, false));
}

} // namespace

TEST(QuadTree, BodiesOfALevelsSizeGiveThePlainTreesAnswersInItsOrder)
{
    PhysicsTestScene scene;
    std::vector<RigidBodyC*> bodies;
    AddLevelLikeBodies(scene, bodies);
    QuadTree tree(EngineWorldBox());
    PlainQuadTree plain(EngineWorldBox());
    for (RigidBodyC* body : bodies) {
        tree.Insert(body);
        plain.Insert(body);
    }
    std::vector<RigidBodyC*> found;
    std::vector<RigidBodyC*> expected;
    std::size_t answers = 0;
    for (int i = 0; i < 2000; ++i) {
        // The boxes move diagonally from the upper left to the lower right, with widths from 0.01
        // to just under 0.04.
        const BoundingBox box = Around(Vector2D(-1.0f + 0.001f * static_cast<float>(i), 0.9f - 0.0009f * static_cast<float>(i)),
                                       0.01f + 0.0001f * static_cast<float>(i % 300), 0.03f);
        // This overload has to replace what the vector held from the last round, while the plain
        // tree needs its vector cleared.
        tree.Query(box, found);
        expected.clear();
        plain.Query(box, expected);
        ASSERT_EQ(found, expected) << i;
        answers += found.size();
    }
    // Guards against two trees that agree only because they find nothing: the 2000 queries must
    // average more than 2.5 bodies.
    EXPECT_GT(answers, 5000u);
}

TEST(QuadTree, BodiesCoveringTheWorldKeepTheTreeWithinASmallMultipleOfTheirCount)
{
    const struct {
        const char* what;
        int count;
        Vector2D cells;
        Vector2D spot;
    } cases[] = {
        {"64 bodies of 1000 x 1000 tiles", 64, {1000.0f, 1000.0f}, {0.0f, 0.0f}},
        {"64 bodies of 1e30 tiles", 64, {1e30f, 1e30f}, {0.3f, -0.2f}},
        {"200 bodies of 1e6 x 1 tiles in one row", 200, {1e6f, 1.0f}, {0.0f, 0.5f}},
        {"1000 one-tile bodies on one spot", 1000, {1.0f, 1.0f}, {0.123f, 0.456f}},
        {"500 bodies of 60 x 40 tiles on one spot", 500, {60.0f, 40.0f}, {-0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        PhysicsTestScene scene;
        QuadTree tree(EngineWorldBox());
        std::vector<RigidBodyC*> bodies;
        for (int i = 0; i < c.count; ++i) {
            bodies.push_back(&scene.Add(c.spot, c.cells, 0.0f, false));
            ASSERT_TRUE(tree.Insert(bodies.back())) << c.what;
        }
        // Without the bounds the first case alone grows to 4^16 nodes, the second exhausts memory.
        EXPECT_LE(tree.CountNodes(), 2 * c.count) << c.what;
        // Bounds the copies as well as the nodes: 64 bodies may take up at most 512 places over
        // the whole tree.
        EXPECT_LE(tree.CountItems(), 8 * c.count) << c.what;
        // Each body is still found by a box at the spot all of them cover.
        const auto found = tree.Query(Around(c.spot, 0.001f, 0.001f));
        for (RigidBodyC* body : bodies)
            EXPECT_EQ(std::count(found.begin(), found.end(), body), 1) << c.what;
        for (RigidBodyC* body : bodies)
            tree.Remove(body);
        // One Remove per body has to clear it from every node that stored it, so not a single
        // entry may remain.
        EXPECT_EQ(tree.CountItems(), 0) << c.what;
    }
}
