/*
 * Drives the physics world through small scenes and checks positions, velocities, contact counts,
 * ray hits, log lines and the reports that entities receive. A typical test adds bodies, sets
 * their fields, calls BuildLevel with a layer matrix and then runs fixed steps. BuildLevel comes
 * after the static bodies are placed, because it merges tile rows and fills the quadtree from the
 * bodies it finds. Reports name entities by id, so the order of the Add calls decides the strings
 * a test expects. Most tests step the world directly; those about frame time and the input gate go
 * through Update.
 */
#include "core/Model.h"
#include "physics/Ray.h"
#include "physics/UPhysics.h"

#include "PhysicsTestScene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// Size of one hitbox cell in world units. A body added with cells {1, 1} is this wide and high, so
// two of them side by side overlap while their centres are less than 0.01459 apart.
constexpr float TileW = 0.01459f;
constexpr float TileH = 0.025f;

std::array<bool, 36> AllLayers(bool value)
{
    // The matrix is a triangle stored flat: 8 + 7 + ... + 1 = 36 entries, one for each pair of the
    // eight layers, a layer with itself included.
    std::array<bool, 36> matrix{};
    matrix.fill(value);
    return matrix;
}

// A static floor ten tiles wide whose top is at y = 0.
RigidBodyC& AddFloor(PhysicsTestScene& scene) { return scene.Add({0.0f, -TileH / 2.0f}, {10.0f, 1.0f}, 0.0f); }

// Stands in for the mesh component: only its Offset field matters here.
class OffsetHolder : public Component {
public:
    OffsetHolder()
    {
        // The world knows nothing of this class, so the mesh type and the registered field are
        // what let a merge move the offset.
        SetType(ComponentTypes::Mesh);
        AddField("Offset", &offset, "");
    }
    Vector2D offset;
};

int CountOf(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

} // namespace

TEST(UPhysics, FreeFallWithoutDampingFollowsExplicitIntegration)
{
    PhysicsTestScene scene;
    RigidBodyC& body = scene.Add({0.0f, 1.0f});
    body.HasGravity = true;
    // Damping of 1 leaves the velocity alone, and the closed formula below holds only without
    // damping.
    body.Damping = 1.0f;
    scene.Steps(60);
    // Position moves with the velocity from before each step's gravity: 0.98 dt^2 n(n-1)/2.
    EXPECT_NEAR(body.Position.y, 1.0f - 0.98f / 3600.0f * 1770.0f, 1e-5f);
    // Sixty steps of 1/60 make one second, so the speed equals the acceleration of 0.98.
    EXPECT_NEAR(body.Velocity.y, -0.98f, 1e-5f);
    // Compared exactly, because the transform must hold a copy of the body's position and not a
    // separately computed one.
    EXPECT_EQ(scene.EntityOf(body).GetTransform().position.y, body.Position.y);
}

TEST(UPhysics, FallingBoxComesToRestWithinThePenetrationEpsilon)
{
    PhysicsTestScene scene;
    AddFloor(scene);
    RigidBodyC& box = scene.Add({0.0f, 0.1f});
    box.HasGravity = true;
    scene.world.BuildLevel(AllLayers(true).data());
    // Three seconds. Without damping the drop of 0.1 - 0.0125 = 0.0875 takes about 0.42 of a
    // second, which leaves plenty of time to settle.
    scene.Steps(180);
    // The floor's top is at 0 and the box reaches TileH / 2 below its centre, so this is how deep
    // the box is sunk in. It must stay above zero: a resting box keeps touching the floor.
    const float overlap = TileH / 2.0f - box.Position.y;
    EXPECT_GT(overlap, 0.0f);
    EXPECT_LE(overlap, 0.0002f + 1e-6f);
    EXPECT_EQ(box.Velocity.y, 0.0f);
}

TEST(UPhysics, RestitutionSetsTheReboundSpeed)
{
    for (const float restitution : {0.0f, 0.5f, 1.0f}) {
        PhysicsTestScene scene;
        RigidBodyC& floor = AddFloor(scene);
        // Sunk in by 0.001 from the start, so that the single step below already finds the
        // contact.
        RigidBodyC& box = scene.Add({0.0f, TileH / 2.0f - 0.001f});
        floor.Restituition = restitution;
        box.Restituition = 1.0f;
        box.Damping = 1.0f;
        box.Velocity = Vector2D(0.0f, -0.5f);
        scene.world.BuildLevel(AllLayers(true).data());
        scene.Steps(1);
        // With the box at 1, the floor's value decides the rebound: an impact at 0.5 with
        // restitution 0.5 leaves at 0.25.
        EXPECT_NEAR(box.Velocity.y, 0.5f * restitution, 1e-6f) << restitution;
    }
}

TEST(UPhysics, FrictionSlowsOnlyTheHorizontalVelocityOfAResting)
{
    for (const float friction : {0.0f, 0.5f}) {
        PhysicsTestScene scene;
        RigidBodyC& floor = AddFloor(scene);
        // An overlap of 0.0001 is within the 0.0002 a resting box may keep, so the box counts as
        // lying on the floor from the first step.
        RigidBodyC& box = scene.Add({0.0f, TileH / 2.0f - 0.0001f});
        floor.Friction = friction;
        box.Friction = friction;
        box.HasGravity = true;
        box.Damping = 1.0f;
        box.Velocity = Vector2D(1.0f, 0.0f);
        scene.world.BuildLevel(AllLayers(true).data());
        scene.Steps(1);
        // One step at friction 0.5 takes the speed from 1 to 0.5, and friction 0 leaves it
        // unchanged. The vertical speed has to end at exactly 0 in both cases although gravity
        // pulls on the box.
        EXPECT_NEAR(box.Velocity.x, 1.0f - friction, 1e-6f) << friction;
        EXPECT_EQ(box.Velocity.y, 0.0f) << friction;
    }
}

TEST(UPhysics, LayerMatrixDecidesResolutionButEveryOverlapIsReported)
{
    struct Case {
        const char* name;
        bool layersCollide;
        bool blocking;
        bool pushedApart;
    };
    const Case cases[] = {
        {"layers collide", true, true, true},
        {"layers do not collide", false, true, false},
        {"trigger", true, false, false},
    };
    for (const Case& c : cases) {
        PhysicsTestScene scene;
        RigidBodyC& a = scene.Add({0.0f, 0.0f});
        // The centres are 0.01 apart and a tile is 0.01459 wide, so the two overlap by 0.00459.
        RigidBodyC& b = scene.Add({0.01f, 0.0f});
        a.Layer = 2;
        b.Layer = 5;
        b.Blocking = c.blocking;
        a.Damping = b.Damping = 1.0f;
        // Every other entry gets the opposite value, so a lookup in a wrong cell gives the wrong
        // answer and fails the test.
        auto matrix = AllLayers(!c.layersCollide);
        matrix[8 + 7 + 2] = c.layersCollide; // rows 7 and 6 come first: [5][2]
        scene.world.BuildLevel(matrix.data());
        ASSERT_EQ(scene.world.GetLayerMatrix()[5][2], c.layersCollide) << c.name;
        scene.Steps(1);
        EXPECT_EQ(scene.reports, (std::vector<std::string>{"0>1", "1>0"})) << c.name;
        // Only a resolved contact can widen the gap, since neither body starts with a velocity;
        // the 1e-6 absorbs rounding.
        EXPECT_EQ(b.Position.x - a.Position.x > 0.01f + 1e-6f, c.pushedApart) << c.name;
    }
}

TEST(UPhysics, EndedContactIsReportedOnce)
{
    PhysicsTestScene scene;
    RigidBodyC& trigger = scene.Add({0.0f, 0.0f});
    trigger.Blocking = false;
    RigidBodyC& mover = scene.Add({0.0f, 0.0f});
    mover.Damping = 1.0f;
    // At 0.5 the mover gains 0.00833 a step. One step leaves it inside the trigger's 0.01459, and
    // two bring it to 0.01667, clear of it.
    mover.Velocity = Vector2D(0.5f, 0.0f);
    scene.Steps(1);
    ASSERT_EQ(CountOf(scene.reports, "1>0"), 1);
    scene.reports.clear();
    scene.Steps(3); // a tile width further after the next step
    // The two steps after the parting must add no second exit report, and both sides have to be
    // told.
    EXPECT_EQ(CountOf(scene.reports, "0 left 1"), 1);
    EXPECT_EQ(CountOf(scene.reports, "1 left 0"), 1);
}

TEST(UPhysics, BuildLevelFillsTheLayerMatrixFromRowSevenDown)
{
    PhysicsTestScene scene;
    std::array<bool, 36> matrix{};
    matrix[0] = true;  // [7][0]
    matrix[9] = true;  // row 6 starts at 8: [6][1]
    matrix[35] = true; // [0][0]
    scene.world.BuildLevel(matrix.data());
    // A flat index is the start of its row plus the column: row 7 takes entries 0 to 7, row 6
    // takes 8 to 14, and row 0 is the last entry alone. The world mirrors each entry, so both
    // orders of a pair must read the same.
    const auto& m = scene.world.GetLayerMatrix();
    EXPECT_TRUE(m[7][0] && m[0][7]);
    EXPECT_TRUE(m[6][1] && m[1][6]);
    EXPECT_TRUE(m[0][0]);
    int set = 0;
    for (const auto& row : m)
        set += static_cast<int>(std::count(std::begin(row), std::end(row), true));
    // Two mirrored pairs make four cells, and [0][0] lies on the diagonal and is its own mirror,
    // which makes five.
    EXPECT_EQ(set, 5);
}

TEST(UPhysics, BuildLevelMergesRowsOfOneTileBlocks)
{
    PhysicsTestScene scene;
    const float x0 = -0.3f;
    std::vector<RigidBodyC*> row;
    for (int i = 0; i < 5; ++i)
        row.push_back(&scene.Add({x0 + static_cast<float>(i) * TileW, -0.5f}, {1.0f, 1.0f}, 0.0f));
    auto mesh = std::make_unique<OffsetHolder>();
    OffsetHolder& firstMesh = *mesh;
    scene.EntityOf(*row[0]).AddComponent(std::move(mesh));
    // Its centre is 0.0161 from the last tile of the row where a neighbour would be 0.01459 away.
    // The gap of about 0.0015 has to keep it out of the merge.
    RigidBodyC& apart = scene.Add({x0 + 4.0f * TileW + 0.0161f, -0.5f}, {1.0f, 1.0f}, 0.0f);
    RigidBodyC& wide = scene.Add({0.3f, -0.5f}, {2.0f, 1.0f}, 0.0f);
    RigidBodyC& trigger = scene.Add({0.3f + 2.0f * TileW, -0.5f}, {1.0f, 1.0f}, 0.0f);
    trigger.Blocking = false;

    const LogCapture log;
    scene.world.BuildLevel(AllLayers(true).data());

    const auto& bodies = scene.world.GetBodies();
    // The first tile, now standing for the row of five, the one set apart, the wide block and the
    // trigger remain.
    ASSERT_EQ(bodies.size(), 4u);
    EXPECT_NE(std::find(bodies.begin(), bodies.end(), row[0]), bodies.end());
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(std::find(bodies.begin(), bodies.end(), row[static_cast<size_t>(i)]), bodies.end());
    EXPECT_NE(std::find(bodies.begin(), bodies.end(), &apart), bodies.end());
    EXPECT_NEAR(row[0]->GetHitboxSize().x, 5.0f * TileW, 1e-7f);
    // The merged box is centred on the third of the five tiles, two tile widths right of the
    // first.
    EXPECT_NEAR(row[0]->Position.x, x0 + 2.0f * TileW, 1e-6f);
    EXPECT_EQ(scene.EntityOf(*row[0]).GetTransform().position.x, row[0]->Position.x);
    EXPECT_NEAR(firstMesh.offset.x, -2.0f * TileW, 1e-6f); // the sprite stays on the first tile
    // The field's cached value has to move along with the offset itself.
    EXPECT_EQ(firstMesh.GetFields().vec2ds[0].cache.x, firstMesh.offset.x);
    EXPECT_NEAR(wide.GetHitboxSize().x, 2.0f * TileW, 1e-7f);
    EXPECT_NEAR(apart.GetHitboxSize().x, TileW, 1e-7f);
    EXPECT_EQ(scene.world.GetStaticTree().CountItems(), 4);
    EXPECT_EQ(CountOf(log.Lines(), "SYSTEM:: Number of objects added to the quadtree: 4\n"), 1);
}

TEST(UPhysics, MovingBodySpanningSeveralNodesMeetsAStaticBodyOnce)
{
    PhysicsTestScene scene;
    // A node holds four bodies, so these push the slab down into the children. They lie far from
    // the mover and never touch it.
    for (int i = 0; i < 4; ++i) // fill the root
        scene.Add({-1.5f, -1.5f + 0.1f * static_cast<float>(i)}, {2.0f, 1.0f}, 0.0f);
    RigidBodyC& slab = scene.Add({0.0f, 0.0f}, {8.0f, 1.0f}, 0.0f); // stored in four children
    slab.Blocking = false;
    RigidBodyC& mover = scene.Add({0.0f, 0.0f});
    scene.world.BuildLevel(AllLayers(true).data());
    // Four in the root, and the slab counted once in each of the four children that meet at the
    // origin.
    ASSERT_EQ(scene.world.GetStaticTree().CountItems(), 4 + 4);
    scene.Steps(1);
    // The mover lies across the same four children and can meet the slab in each of them, yet one
    // contact and one report must come of it.
    EXPECT_EQ(scene.world.GetStaticContacts().Count(), 1);
    EXPECT_EQ(CountOf(scene.reports, std::to_string(scene.EntityOf(mover).id) + ">" +
                                         std::to_string(scene.EntityOf(slab).id)),
              1);
}

TEST(UPhysics, BodiesLeavingTheWorldLeaveTheQuadtree)
{
    PhysicsTestScene scene;
    RigidBodyC& removed = scene.Add({-0.5f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    RigidBodyC& destroyed = scene.Add({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    RigidBodyC& madeMoving = scene.Add({0.5f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    scene.world.BuildLevel(AllLayers(true).data());
    ASSERT_EQ(scene.world.GetStaticTree().CountItems(), 3);

    scene.world.RemoveBody(&scene.EntityOf(removed));
    scene.Destroy(destroyed);
    // A body turns moving just by a change of mass, without a call to the world, so the next step
    // has to notice it and take the body out of the tree.
    madeMoving.Mass = 1.0f;
    scene.Steps(1);
    EXPECT_EQ(scene.world.GetStaticTree().CountItems(), 0);
    // Only the body made moving is left: it leaves the tree but stays in the world.
    EXPECT_EQ(scene.world.GetBodies().size(), 1u);

    const LogCapture log;
    // The entity is still alive and owns its body, but the world no longer lists it. A second
    // removal has to end in a log line and nothing else.
    scene.world.RemoveBody(&scene.EntityOf(removed));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{":: Could not find rigidbody!\n"});
}

TEST(UPhysics, TileMergedAwayAfterJoiningTheTreeLeavesIt)
{
    PhysicsTestScene scene;
    RigidBodyC& first = scene.Add({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    RigidBodyC& second = scene.Add({TileW, 0.0f}, {1.0f, 1.0f}, 0.0f);
    // Puts the second tile into the tree before the merge. BuildLevel then has to take it out
    // again, or the tree would keep a pointer to a body the world has dropped.
    scene.world.AddStaticObject(&scene.EntityOf(second));
    scene.world.BuildLevel(AllLayers(true).data());
    EXPECT_EQ(scene.world.GetStaticTree().CountItems(), 1);
    // The first body's box now covers both tiles, so the second would show up here if it were
    // still stored.
    EXPECT_EQ(scene.world.GetStaticTree().Query(first.GetBoundingBox()), std::vector<RigidBodyC*>{&first});
    scene.Destroy(second);
    EXPECT_EQ(scene.world.GetStaticTree().CountItems(), 1);
}

TEST(UPhysics, DestroyedEntityLeavesNoRayHitBehind)
{
    PhysicsTestScene scene;
    RigidBodyC& looker = scene.Add({0.0f, 0.0f});
    Ray ray(Vector2D(), Vector2D(1.0f, 0.0f));
    looker.AddRay(&ray);
    RigidBodyC& target = scene.Add({0.1f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    scene.world.BuildLevel(AllLayers(true).data());
    scene.Steps(1);
    scene.Destroy(target);
    // A hit holds a pointer to the entity, so destroying the target must also drop the hits
    // recorded in the step before.
    EXPECT_TRUE(ray.TakeHits().empty());
    scene.Steps(1);
    EXPECT_TRUE(ray.TakeHits().empty());
}

TEST(UPhysics, RaysRecordHitsOnlyOnLayersTheirRowAllows)
{
    PhysicsTestScene scene;
    RigidBodyC& looker = scene.Add({0.0f, 0.0f});
    Ray ray(Vector2D(), Vector2D(1.0f, 0.0f));
    ray.layer = 1;
    looker.AddRay(&ray);
    RigidBodyC& near = scene.Add({0.1f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    RigidBodyC& far = scene.Add({0.2f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    near.Layer = 1;
    far.Layer = 2;
    std::array<bool, 36> matrix{};
    // Rows 7 to 2 fill the first 33 entries, so [1][0] is 33 and [1][1] is 34. The ray on layer 1
    // may then hit the near body on layer 1, but not the far one on layer 2.
    matrix[8 + 7 + 6 + 5 + 4 + 3 + 1] = true; // row 1: [1][0], [1][1]
    scene.world.BuildLevel(matrix.data());
    scene.Steps(1);
    const auto hits = ray.TakeHits();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].entity, &scene.EntityOf(near));
    // The hit lies on the box's edge and not at its centre: 0.1 - 0.0073 = 0.0927.
    EXPECT_NEAR(hits[0].distance, 0.1f - TileW / 2.0f, 1e-5f); // to the near edge
}

TEST(UPhysics, FullContactPoolIsLoggedOncePerStep)
{
    PhysicsTestScene scene;
    // Every body overlaps every other, 47 * 46 / 2 pairs. As triggers they are not pushed apart,
    // so the pool fills up again in each step.
    for (int i = 0; i < 47; ++i) // 1081 overlapping pairs of triggers, which stay where they are
        scene.Add({0.0f, 0.0f}).Blocking = false;
    scene.world.BuildLevel(AllLayers(true).data()); // contacts are kept only where layers collide
    const LogCapture log;
    scene.Steps(3);
    const std::string full =
        "ERROR:: Max number of contacts reached. There are too many colliding objects in the simulation\n";
    // Three steps give three lines. One line per rejected pair would be too many, and one line per
    // world too few.
    EXPECT_EQ(log.ErrorLines(), std::vector<std::string>(3, full));
}

TEST(UPhysics, UpdateRunsWholeFixedStepsOfTheFrameTime)
{
    struct Case {
        const char* name;
        std::vector<float> frames;
        int steps;
    };
    const float sixtieth = 1.0f / 60.0f;
    // The steps count is the total over a case's frames. It is not simply time divided by 1/60: a
    // frame of 0.05 yields 2 steps, and exact frames yield none until the third.
    const Case cases[] = {
        {"longest frame", {0.1f}, 6},
        {"two passes", {0.05f}, 2},
        {"exact frames", {sixtieth}, 0},
        {"exact frames", {sixtieth, sixtieth}, 0},
        {"exact frames", {sixtieth, sixtieth, sixtieth}, 1},
        {"exact frames", {sixtieth, sixtieth, sixtieth, sixtieth}, 2},
    };
    for (const Case& c : cases) {
        PhysicsTestScene scene;
        RigidBodyC& body = scene.Add({0.0f, 0.0f});
        body.Damping = 1.0f;
        body.Velocity = Vector2D(1.0f, 0.0f);
        for (const float frame : c.frames)
            scene.world.Update(frame);
        // At speed 1 without damping each step moves the body by 1/60, so the position times 60 is
        // the number of steps run.
        EXPECT_NEAR(body.Position.x * 60.0f, static_cast<float>(c.steps), 1e-4f) << c.name << c.frames.size();
    }
}

TEST(UPhysics, EdgeGateIsOpenOnlyForTheFirstPassOfAFrame)
{
    PhysicsTestScene scene;
    std::vector<bool> gate;
    scene.world.SetEdgeGate([&gate](bool open) { gate.push_back(open); });
    scene.world.Update(0.05f);
    // The recorded calls open the gate for the first pass, keep it shut after that and open it
    // again at the end, so input read between frames still sees its edges.
    EXPECT_EQ(gate, (std::vector<bool>{true, false, false, true}));
}

TEST(UPhysics, EngineWorldCoversTheWorldBoxAndKeepsTheInputGateOpenBetweenFrames)
{
    // This is the process-wide engine and not a scene of its own, so the update below acts on
    // state other tests can share.
    Model& engine = *Model::Instance();
    const BoundingBox& region = engine.GetPhysics().GetStaticTree().GetRoot().GetRegion();
    EXPECT_EQ(region.GetMin().x, -2.0f);
    EXPECT_EQ(region.GetMax().y, 2.0f);
    engine.GetPhysics().Update(0.1f);
    EXPECT_TRUE(engine.GetInput().IsEdgeGateOpen());
}

TEST(UPhysics, ClearEmptiesTheWorldButKeepsTheLayerMatrix)
{
    PhysicsTestScene scene;
    RigidBodyC& ground = scene.Add({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    scene.Add({0.0f, 0.01f});
    std::array<bool, 36> matrix{};
    // Neither body sets a layer, and both are on layer 0, so this one entry is enough for their
    // contact to be kept.
    matrix[35] = true; // [0][0]
    scene.world.BuildLevel(matrix.data());
    scene.Steps(1);
    ASSERT_EQ(scene.world.GetStaticContacts().Count(), 1);

    const LogCapture log;
    scene.world.Clear();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{":: Quad Tree cleared!\n"});
    EXPECT_TRUE(scene.world.GetBodies().empty());
    EXPECT_EQ(scene.world.GetStaticTree().CountItems(), 0);
    EXPECT_EQ(scene.world.GetMovingContacts().Count(), 0);
    EXPECT_TRUE(scene.world.GetLayerMatrix()[0][0]);
    // The entities outlive the cleared world's list, so their bodies must no longer point back to
    // the world.
    EXPECT_EQ(ground.GetWorld(), nullptr);
}

TEST(UPhysics, StaticObjectAddedByAnEventBlocksMovingBodies)
{
    PhysicsTestScene scene;
    RigidBodyC& obstacle = scene.Add({0.0f, 0.0f});
    // The centres are 0.02 apart and a tile is 0.025 high, so the two overlap from the start.
    RigidBodyC& mover = scene.Add({0.0f, 0.02f});
    scene.world.BuildLevel(AllLayers(true).data());
    EXPECT_TRUE(scene.world.CanEntitiesCollide(&scene.EntityOf(obstacle), &scene.EntityOf(mover)));
    Entity bodiless;
    EXPECT_FALSE(scene.world.CanEntitiesCollide(&bodiless, &scene.EntityOf(mover)));
    scene.world.AddStaticObject(&bodiless); // nothing to add

    obstacle.Mass = 0.0f;
    // The obstacle was a moving body when the level was built. This call puts it into the tree at
    // once, before a step has run.
    scene.world.AddStaticObject(&scene.EntityOf(obstacle));
    EXPECT_EQ(scene.world.GetStaticTree().CountItems(), 1);
    mover.Velocity = Vector2D(0.0f, -0.2f);
    mover.Damping = 1.0f;
    scene.Steps(1);
    EXPECT_EQ(scene.world.GetStaticContacts().Count(), 1);
    EXPECT_GE(mover.Velocity.y, 0.0f);
    // A static body takes no share of the push, so the mover alone gives way.
    EXPECT_EQ(obstacle.Position.y, 0.0f);
}

namespace {

// Runs its action at the first collision report its entity receives.
class ReportAction : public Component {
public:
    explicit ReportAction(std::function<void()> action_) : action(std::move(action_)) {}
    void OnCollision(Entity*) override
    {
        // The member is emptied before the call, so further reports to the same entity do nothing.
        // The temporary that exchange returns keeps the function alive while it runs.
        if (action)
            std::exchange(action, nullptr)();
    }

private:
    std::function<void()> action;
};

} // namespace

// A report that adds, removes or frees a body leaves the rest of the step to run: later static
// contacts and pairs are reported and resolved, rays record hits and every transform is synced; a
// body that left is skipped and its contacts dropped, one that joined takes part from the next step.
TEST(UPhysics, ABodyAddedOrRemovedByAReportLetsTheStepFinish)
{
    enum class Change { Remove, Free, Join };
    // The bodies by entity id: 1 the static pad the reporter meets first, 2 a static body after it,
    // 3 a moving body overlapping the reporter.
    const struct {
        const char* name;
        Change change;
        int victim;
    } cases[] = {{"a moving body leaves the world", Change::Remove, 3},
                 {"a moving body is freed", Change::Free, 3},
                 {"a static body leaves the world", Change::Remove, 2},
                 {"a static body is freed", Change::Free, 2},
                 {"the body it touches is freed", Change::Free, 1},
                 {"a body joins the world", Change::Join, 0}};
    for (const auto& [name, change, victim] : cases) {
        SCOPED_TRACE(name);
        Ray ray(Vector2D(), Vector2D(1.0f, 0.0f)); // outlives the scene's bodies
        PhysicsTestScene scene;
        RigidBodyC& reporter = scene.Add({-0.5f, 0.5f});                             // 0, a trigger
        reporter.Blocking = false;
        RigidBodyC& pad = scene.Add({-0.5f, 0.5f}, {2.0f, 1.0f}, 0.0f);             // 1, met first
        // Both static bodies and the moving victim overlap the reporter, so there are still
        // contacts to work through when the first report runs the action.
        RigidBodyC& staticVictim = scene.Add({-0.495f, 0.5f}, {2.0f, 1.0f}, 0.0f);  // 2
        RigidBodyC& movingVictim = scene.Add({-0.49f, 0.5f});                       // 3
        RigidBodyC& left = scene.Add({0.0f, 0.5f});                                 // 4, overlaps 5
        scene.Add({0.005f, 0.5f}).Blocking = false;                                 // 5
        // The centres are 0.02 apart for heights of 0.025, so the faller starts 0.005 deep and
        // only a resolved contact can lift it.
        RigidBodyC& faller = scene.Add({0.5f, 0.0f});                               // 6, sunk into 7
        scene.Add({0.5f, -0.02f}, {4.0f, 1.0f}, 0.0f);                              // 7
        RigidBodyC& looker = scene.Add({0.0f, -0.5f});                              // 8
        RigidBodyC& seen = scene.Add({0.1f, -0.5f}, {1.0f, 1.0f}, 0.0f);            // 9
        RigidBodyC& joined = scene.Add({0.0f, 0.5f}, {1.0f, 1.0f}, 1.0f, false);    // 10, over 4
        looker.AddRay(&ray);
        left.Velocity = Vector2D(0.3f, 0.0f);
        std::array<bool, 36> matrix = AllLayers(true);
        scene.world.BuildLevel(matrix.data());
        RigidBodyC* const bodies[] = {&reporter, &pad, &staticVictim, &movingVictim};
        // Indexed by entity id. For a join the victim is 0 and the target goes unused. After the
        // step the target may be freed, so the checks below go by id strings and by bodies that
        // survive.
        RigidBodyC& target = *bodies[victim];
        // The init-capture is needed because a structured binding cannot be captured directly in
        // C++17.
        std::function<void()> action = [&, change = change] {
            if (change == Change::Join)
                scene.world.AddBody(&joined);
            else if (change == Change::Remove)
                scene.world.RemoveBody(&scene.EntityOf(target));
            else
                scene.Destroy(target);
        };
        scene.EntityOf(reporter).AddComponent(std::make_unique<ReportAction>(action));

        scene.Steps(1);
        ASSERT_EQ(CountOf(scene.reports, "0>1"), 1);
        for (int other = 1; other <= 3; ++other) {
            const bool gone = change != Change::Join && victim == other;
            const std::string id = std::to_string(other);
            // The reporter hears of body 1 before the action runs, so that report stands even if
            // body 1 is then freed. Bodies 2 and 3 must not be reported once gone.
            EXPECT_EQ(CountOf(scene.reports, "0>" + id), other == 1 || !gone ? 1 : 0) << id;
            // A body that left gets no report itself, not even body 1, whose contact set off the
            // action.
            EXPECT_EQ(CountOf(scene.reports, id + ">0"), gone ? 0 : 1) << id;
        }
        EXPECT_EQ(CountOf(scene.reports, "4>5"), 1);
        EXPECT_EQ(CountOf(scene.reports, "5>4"), 1);
        EXPECT_EQ(CountOf(scene.reports, "6>7"), 1);
        EXPECT_GT(faller.Position.y, 0.0f) << "the static contact was resolved";
        const std::vector<RayHit> hits = ray.TakeHits();
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].entity, &scene.EntityOf(seen));
        // The speed of 0.3 gives 0.005 in one step, and body 5 is a trigger that does not push
        // back, so this shows that movement still ran.
        EXPECT_GT(left.Position.x, 0.0f);
        EXPECT_EQ(scene.EntityOf(left).GetTransform().position.x, left.Position.x) << "transforms synced";
        EXPECT_EQ(CountOf(scene.reports, "4>10"), 0);

        // Leaves only the second step's reports to count.
        scene.reports.clear();
        scene.Steps(1);
        EXPECT_EQ(CountOf(scene.reports, "4>10"), change == Change::Join ? 1 : 0)
            << "a body that joined takes part from the next step";
    }
}
