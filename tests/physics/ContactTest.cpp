/*
 * Follows contacts from detection to resolution. NarrowPhaseTable's Collide puts the contacts of
 * overlapping bodies into a ContactList, and Resolve then changes the positions and velocities of
 * the bodies those contacts point to. BoxPair serves the cases that can be worked out by hand,
 * while PackedGrid makes pools large enough for two threads, whose results are compared bit for
 * bit with those of one.
 */
#include "physics/ContactList.h"
#include "physics/NarrowPhaseTable.h"
#include "physics/ShapeCircle.h"

#include "PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Two unit boxes (half extents 0.5) at the given positions.
struct BoxPair {
    // Declared before the references because members are initialised in this order and both bodies
    // come from scene.Add.
    PhysicsTestScene scene;
    RigidBodyC& a;
    RigidBodyC& b;
    ContactList pool;

    BoxPair(const Vector2D& pa, const Vector2D& pb) : a(scene.Add(pa)), b(scene.Add(pb))
    {
        for (RigidBodyC* body : {&a, &b}) {
            body->SetHitboxSize(1.0f, 1.0f);
            body->Damping = 1.0f;
        }
    }
    bool Collide() { return NarrowPhaseTable().Collide(a, b, pool); }
};

} // namespace

TEST(CollideBoxBox, SeparatesAlongTheAxisOfLeastOverlap)
{
    {
        // The boxes overlap by 0.1 along x and 0.9 along y, so x is chosen. The normal points from
        // bodyB towards bodyA, here to the left.
        BoxPair pair({0.0f, 0.0f}, {0.9f, 0.1f});
        ASSERT_TRUE(pair.Collide());
        const Contact& c = pair.pool[0];
        EXPECT_EQ(c.bodyA, &pair.a);
        EXPECT_EQ(c.bodyB, &pair.b);
        EXPECT_EQ(c.normal.x, -1.0f);
        EXPECT_EQ(c.normal.y, 0.0f);
        EXPECT_NEAR(c.penetration, 0.1f, 1e-6f);
    }
    {
        // Now y has the smaller overlap. The lower box becomes bodyA although it was passed
        // second, and the normal still points from bodyB to bodyA.
        BoxPair pair({0.1f, 0.9f}, {0.0f, 0.0f});
        ASSERT_TRUE(pair.Collide());
        const Contact& c = pair.pool[0];
        EXPECT_EQ(c.bodyA, &pair.b); // the lower box
        EXPECT_EQ(c.bodyB, &pair.a);
        EXPECT_EQ(c.normal.x, 0.0f);
        EXPECT_EQ(c.normal.y, -1.0f);
        EXPECT_NEAR(c.penetration, 0.1f, 1e-6f);
    }
    {
        // At a distance of exactly 1 the edges touch with zero overlap, which gives no contact.
        BoxPair pair({0.0f, 0.0f}, {1.0f, 0.0f});
        EXPECT_FALSE(pair.Collide());
        EXPECT_EQ(pair.pool.Count(), 0);
    }
}

// The contact takes the smaller restitution, 0.2, and the geometric mean of the frictions:
// sqrt(0.25 * 0.64) = 0.4.
TEST(CollideBoxBox, CombinesRestitutionAndFriction)
{
    BoxPair pair({0.0f, 0.0f}, {0.9f, 0.0f});
    pair.a.Restituition = 0.2f;
    pair.b.Restituition = 0.7f;
    pair.a.Friction = 0.25f;
    pair.b.Friction = 0.64f;
    ASSERT_TRUE(pair.Collide());
    EXPECT_EQ(pair.pool[0].restitution, 0.2f);
    EXPECT_NEAR(pair.pool[0].friction, 0.4f, 1e-6f);
}

TEST(ContactList, FullPoolRefusesAndRemembersUntilCleared)
{
    ContactList pool;
    for (int i = 0; i < ContactList::Capacity; ++i)
        ASSERT_NE(pool.Add(), nullptr);
    // Filling the last slot is not yet an overflow; the flag is raised by the first Add that is
    // refused.
    EXPECT_FALSE(pool.Overflowed());
    EXPECT_EQ(pool.Add(), nullptr);
    EXPECT_TRUE(pool.Overflowed());
    pool.Clear();
    EXPECT_FALSE(pool.Overflowed());
    EXPECT_EQ(pool.Count(), 0);
}

TEST(ContactList, CorrectsOnlyBlockingPenetrationsAboveEpsilon)
{
    struct Case {
        const char* name;
        float gap; // centre distance of the unit boxes along x
        bool blocking;
        bool moves;
    };
    // A gap of 0.9 leaves a penetration of 0.1, far above the epsilon of 0.0002 passed to Resolve;
    // 0.99985 leaves about 0.00015, just below it.
    const Case cases[] = {
        {"deep", 0.9f, true, true},
        {"within epsilon", 0.99985f, true, false},
        {"trigger", 0.9f, false, false},
    };
    for (const Case& c : cases) {
        BoxPair pair({0.0f, 0.0f}, {c.gap, 0.0f});
        // One body that does not block is enough to keep both bodies of the pair from being
        // pushed.
        pair.b.Blocking = c.blocking;
        pair.a.Velocity = Vector2D(1.0f, 0.0f); // closing
        ASSERT_TRUE(pair.Collide()) << c.name;
        pair.pool.Resolve(UPhysics::FixedStep, 0.0002f, 0.8f);
        EXPECT_EQ(pair.a.Position.x != 0.0f, c.moves) << c.name;
        // Epsilon holds back only the position correction: the "within epsilon" pair still has its
        // closing velocity changed.
        EXPECT_EQ(pair.a.Velocity.x != 1.0f, c.blocking) << c.name;
    }
}

// With no inverse mass on either side, sharing a correction by the sum of the two would divide
// zero by zero. The pair overlaps by 0.5 and is closing, yet both bodies must stay as they are and
// the penetration must remain a number.
TEST(ContactList, PairThatCannotBeMovedStaysDefined)
{
    BoxPair pair({0.0f, 0.0f}, {0.5f, 0.0f});
    pair.a.Mass = -1.0f; // moving, but no inverse mass
    pair.b.Mass = -1.0f;
    pair.a.Velocity = Vector2D(1.0f, 0.0f);
    ASSERT_TRUE(pair.Collide());
    pair.pool.Resolve(UPhysics::FixedStep, 0.0002f, 0.8f);
    EXPECT_EQ(pair.a.Position.x, 0.0f);
    EXPECT_EQ(pair.b.Position.x, 0.5f);
    EXPECT_EQ(pair.a.Velocity.x, 1.0f);
    EXPECT_FALSE(std::isnan(pair.pool[0].penetration));
}

// Equal centres give no direction to normalise, so the normal falls back to +x. The expected
// penetration is 0.3, the larger radius, and not the radii's sum of 0.5.
TEST(NarrowPhaseTable, CoincidentCirclesPushAlongX)
{
    PhysicsTestScene scene;
    RigidBodyC& a = scene.Add({0.0f, 0.0f});
    RigidBodyC& b = scene.Add({0.0f, 0.0f});
    ShapeCircle first;
    ShapeCircle second;
    first.SetBody(&a);
    second.SetBody(&b);
    first.radius = 0.3f;
    second.radius = 0.2f;
    ContactList pool;
    ASSERT_TRUE(NarrowPhaseTable().Collide(first, a.Position, second, b.Position, pool));
    EXPECT_EQ(pool[0].normal.x, 1.0f);
    EXPECT_EQ(pool[0].penetration, 0.3f);
}

namespace {

// A grid of falling boxes packed a little into one another, a few moving sideways: several
// hundred contacts, each box in contact with up to eight others. The bottom row also sinks into a
// static floor, whose contacts make a second pool.
struct PackedGrid {
    static constexpr int Side = 12;
    PhysicsTestScene scene;
    std::vector<RigidBodyC*> boxes;
    ContactList pool;
    ContactList floorPool;

    PackedGrid()
    {
        for (int row = 0; row < Side; ++row)
            for (int column = 0; column < Side; ++column) {
                // Columns 0.9 apart overlap by 0.1 and rows 0.93 apart by 0.07; the small shift
                // per row keeps the columns from lining up exactly.
                RigidBodyC& box = scene.Add({column * 0.9f + (row % 3) * 0.01f, row * 0.93f});
                box.SetHitboxSize(1.0f, 1.0f);
                box.HasGravity = true;
                // Friction, restitution and velocity repeat with different periods, so
                // neighbouring contacts differ and a mix-up between them can show in the results.
                box.Friction = (column % 4) * 0.1f;
                box.Restituition = (row % 3) * 0.2f;
                box.Velocity = Vector2D(((row + column) % 5 - 2) * 0.3f, -0.5f);
                boxes.push_back(&box);
            }
        for (RigidBodyC* box : boxes)
            box->Integrate(UPhysics::FixedStep, 100.0f); // the accelerations the resting rule reads
        // The floor's top lies at -0.96 + 0.5 = -0.46, and the bottom row is placed with its lower
        // edges at -0.5, so it starts 0.04 deep.
        RigidBodyC& floor = scene.Add({Side * 0.45f, -0.96f}, Vector2D(1.0f, 1.0f), 0.0f);
        floor.SetHitboxSize(Side * 1.0f, 1.0f);
        const NarrowPhaseTable narrowPhase;
        for (size_t i = 0; i < boxes.size(); ++i) {
            // Starting at i + 1 takes each pair once and in a fixed order, so two grids get the
            // same contacts at the same indices.
            for (size_t j = i + 1; j < boxes.size(); ++j)
                narrowPhase.Collide(*boxes[i], *boxes[j], pool);
            narrowPhase.Collide(*boxes[i], floor, floorPool);
        }
    }
};

// Stricter than ==: it tells +0 from -0, and it accepts a NaN only against the same bit pattern.
template <typename T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

// The passes run side by side on a large pool, and a second pool's penetrations run beside the
// first pool's velocities: nothing may come out differently from one pool after the other on one thread.
TEST(ContactList, TwoThreadsResolveExactlyAsOne)
{
    auto alone = std::make_unique<PackedGrid>();
    auto beside = std::make_unique<PackedGrid>();
    // A smaller pool might not be split between the threads, and the test would then prove nothing
    // about them.
    ASSERT_GE(beside->pool.Count(), 2 * ContactList::SideBySideFrom);
    ASSERT_GE(beside->floorPool.Count(), PackedGrid::Side);
    SecondThread second;
    // The contacts are not rebuilt between rounds, so a difference in one round feeds into the
    // next.
    for (int step = 0; step < 3; ++step) {
        alone->pool.Resolve(UPhysics::FixedStep, 0.0002f, 0.8f);
        alone->floorPool.Resolve(UPhysics::FixedStep, 0.0002f, 0.8f);
        // The floor pool is handed in here so that its penetrations are resolved within this call;
        // ResolveVelocitiesAfter must follow to finish it, in place of a Resolve of its own.
        beside->pool.Resolve(UPhysics::FixedStep, 0.0002f, 0.8f, &second, &beside->floorPool);
        beside->floorPool.ResolveVelocitiesAfter();
    }
    int moved = 0;
    for (size_t i = 0; i < alone->boxes.size(); ++i) {
        const RigidBodyC& a = *alone->boxes[i];
        const RigidBodyC& b = *beside->boxes[i];
        EXPECT_TRUE(SameBits(a.Position, b.Position)) << "box " << i;
        EXPECT_TRUE(SameBits(a.Velocity, b.Velocity)) << "box " << i;
        moved += a.Position.y != static_cast<float>(i / PackedGrid::Side) * 0.93f;
    }
    EXPECT_GT(moved, PackedGrid::Side); // the pool did resolve something
    // The contacts are compared too, since a differing impulse or movement need not show in a
    // body's final state.
    for (const auto pools : {std::make_pair(&alone->pool, &beside->pool),
                             std::make_pair(&alone->floorPool, &beside->floorPool)})
        for (int i = 0; i < pools.first->Count(); ++i) {
            const Contact& a = (*pools.first)[i];
            const Contact& b = (*pools.second)[i];
            EXPECT_TRUE(SameBits(a.penetration, b.penetration) && SameBits(a.separatingVelocity, b.separatingVelocity) &&
                        SameBits(a.impulse, b.impulse) && SameBits(a.movementA, b.movementA) &&
                        SameBits(a.movementB, b.movementB))
                << "contact " << i;
        }
}
