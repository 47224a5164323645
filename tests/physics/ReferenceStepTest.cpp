// The world finds moving pairs with a sweep and resolves contacts through a ranking of the worst
// one. This checks both against the plain loops they replace: every pair of the body list, and a
// full scan of the pool per resolution iteration.
#include "physics/Ray.h"
#include "physics/UPhysics.h"

#include "PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

namespace {

// Resolves one pool in two phases, first pushing bodies apart and then applying impulses. Each
// iteration scans the whole pool for the worst contact, and each phase may use up to count *
// IterationsPerContact iterations, so an empty pool does nothing. The strict comparisons keep the
// lowest index when contacts tie, and the production ranking has to break ties the same way for
// the positions to match.
void ReferenceResolve(ContactList& pool, float dt, float epsilon, float fraction)
{
    const int count = pool.Count();
    for (int iteration = 0; iteration < count * ContactList::IterationsPerContact; ++iteration) {
        int chosen = -1;
        // Starting at epsilon rather than zero means that contacts no deeper than the tolerance
        // are left alone, and the phase ends once none is deeper.
        float deepest = epsilon;
        for (int i = 0; i < count; ++i)
            if (pool[i].IsResolvable() && pool[i].penetration > deepest) {
                deepest = pool[i].penetration;
                chosen = i;
            }
        if (chosen < 0)
            break;
        pool[chosen].CorrectPenetration(fraction);
        // The correction moved bodies that other contacts may share, so the stored depths must be
        // brought up to date before the next scan picks by depth.
        for (int i = 0; i < count; ++i)
            pool[i].FollowCorrection(pool[chosen]);
    }
    for (int iteration = 0; iteration < count * ContactList::IterationsPerContact; ++iteration) {
        int chosen = -1;
        // A negative separating velocity means the bodies approach, so starting at zero leaves
        // resting and parting contacts out. The velocity is asked for again in each scan, which is
        // why this phase has no follow-up loop after the impulse.
        float fastest = 0.0f;
        for (int i = 0; i < count; ++i)
            if (pool[i].IsResolvable()) {
                const float closing = pool[i].SeparatingVelocity();
                if (closing < fastest) {
                    fastest = closing;
                    chosen = i;
                }
            }
        if (chosen < 0)
            break;
        pool[chosen].ApplyImpulse(dt);
    }
}

// Does one step with the world's own building blocks but visits the pairs by a plain double loop.
// Integration comes first, so the pairs are found at the new positions, and both pools are emptied
// so that no contact of the previous step is resolved again.
void ReferenceStep(UPhysics& world, float dt)
{
    world.IntegrateBodies(dt);
    world.GetMovingContacts().Clear();
    world.GetStaticContacts().Clear();
    const std::vector<RigidBodyC*> bodies = world.GetBodies();
    for (size_t i = 0; i < bodies.size(); ++i) {
        RigidBodyC& p = *bodies[i];
        if (!world.TakesPart(p))
            continue;
        // Static partners come from the tree and go to their own pool; the pair loop below
        // therefore leaves out pairs with a static body.
        if (!p.IsStatic())
            for (RigidBodyC* c : world.GetStaticTree().Query(p.GetBoundingBox()))
                if (c != &p)
                    world.CollidePair(p, *c, world.GetStaticContacts());
        // Starting at i + 1 visits a pair once, so rays have to be cast in both directions here.
        // Static bodies still take part in the ray casts.
        for (size_t j = i + 1; j < bodies.size(); ++j) {
            RigidBodyC& q = *bodies[j];
            world.CastRays(p, q);
            world.CastRays(q, p);
            if (!p.IsStatic() && !q.IsStatic())
                world.CollidePair(p, q, world.GetMovingContacts());
        }
    }
    // The moving pool is resolved before the static one. The order matters, because both may move
    // the same body and the comparison is bit for bit.
    for (ContactList* pool : {&world.GetMovingContacts(), &world.GetStaticContacts()})
        ReferenceResolve(*pool, dt, world.GetPenetrationEpsilon(), world.GetCorrectionFraction());
    world.FinishStep();
}

// World size of one hitbox cell, so tiles of one cell by one cell placed TileW apart form a closed
// row.
constexpr float TileW = 0.01459f;
constexpr float TileH = 0.025f;

// A floor of tiles with a gap, walls, a ledge, and piles of boxes of mixed mass, restitution,
// friction and layers falling onto it; a trigger and a body with a ray pass through.
void BuildScene(PhysicsTestScene& scene, Ray& ray)
{
    // Skipping indices 25 to 28 leaves a gap four tiles wide, from about x = -0.035 to 0.009,
    // through which boxes can fall.
    for (int i = 0; i < 60; ++i)
        if (i < 25 || i > 28)
            scene.Add({-0.4f + static_cast<float>(i) * TileW, -0.3f}, {1.0f, 1.0f}, 0.0f);
    for (int i = 0; i < 12; ++i)
        scene.Add({0.0f + static_cast<float>(i) * TileW, -0.1f}, {1.0f, 1.0f}, 0.0f);
    // The walls stand one tile outside the first and last floor tile. Sixteen cells are 0.4 high,
    // so around y = -0.1 they reach from -0.3 to 0.1.
    scene.Add({-0.4f - TileW, -0.1f}, {1.0f, 16.0f}, 0.0f);
    scene.Add({-0.4f + 60.0f * TileW, -0.1f}, {1.0f, 16.0f}, 0.0f);
    for (int column = 0; column < 14; ++column)
        for (int level = 0; level < 7; ++level) {
            // A number from 0 to 97 that is unique per box; the different moduli below mix the
            // properties. Box 10 (column 1, level 3) is one cell wide with mass 1.0, restitution
            // 0, friction 0.15, layer 0 and a velocity of -0.1 along x.
            const int n = column * 7 + level;
            const float x = -0.38f + static_cast<float>(column) * 0.061f + 0.002f * static_cast<float>(level % 3);
            // Levels are 0.027 apart and boxes 0.025 high, so the boxes of a column start with a
            // small gap between them.
            RigidBodyC& box = scene.Add({x, -0.2f + static_cast<float>(level) * 0.027f},
                                        {1.0f + static_cast<float>(n % 3 == 0), 1.0f});
            box.HasGravity = true;
            box.Mass = 0.5f + 0.25f * static_cast<float>(n % 4);
            box.Restituition = 0.1f * static_cast<float>(n % 5);
            box.Friction = 0.05f * static_cast<float>(n % 7);
            box.Layer = n % 2;
            box.Velocity = Vector2D(0.05f * static_cast<float>(n % 5 - 2), 0.0f);
        }
    RigidBodyC& trigger = scene.Add({-0.35f, -0.25f}, {3.0f, 2.0f});
    trigger.Blocking = false;
    trigger.Velocity = Vector2D(0.2f, 0.0f);
    RigidBodyC& looker = scene.Add({0.3f, 0.1f});
    looker.Velocity = Vector2D(-0.1f, -0.05f);
    ray.direction = Vector2D(0.2f, -0.05f);
    looker.AddRay(&ray);
    std::array<bool, 36> matrix{};
    matrix.fill(true);
    matrix[33] = false; // [1][0]: the two box layers pass through each other
    scene.world.BuildLevel(matrix.data());
}

} // namespace

// Runs two identical scenes side by side for 600 steps, one through Step and one through
// ReferenceStep, and demands equal positions, ray hits and reports. A change to the order in which
// pairs are found or contacts resolved can show up here even when the motion still looks right.
TEST(UPhysics, FastStepMovesBodiesExactlyAsThePlainLoops)
{
    // The rays outlive the scenes whose bodies hold them.
    Ray fastRay;
    Ray referenceRay;
    PhysicsTestScene fast;
    PhysicsTestScene reference;
    BuildScene(fast, fastRay);
    BuildScene(reference, referenceRay);
    ASSERT_EQ(fast.world.GetBodies().size(), reference.world.GetBodies().size());

    int mostContacts = 0;
    size_t rayHits = 0;
    for (int step = 0; step < 600; ++step) {
        fast.world.Step(UPhysics::FixedStep);
        ReferenceStep(reference.world, UPhysics::FixedStep);
        mostContacts = std::max(mostContacts, fast.world.GetMovingContacts().Count());
        for (size_t i = 0; i < fast.entities.size(); ++i) {
            const Vector2D a = fast.entities[i]->GetTransform().position;
            const Vector2D b = reference.entities[i]->GetTransform().position;
            // Comparing bytes instead of values also tells 0.0 from -0.0. The test stops at the
            // first difference, since one differing position would spread to later steps and hide
            // where it began.
            ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "entity " << i << " step " << step;
        }
        // Taking the hits empties both lists, so the counts compared are those of this step alone.
        const auto hits = fastRay.TakeHits();
        const auto referenceHits = referenceRay.TakeHits();
        ASSERT_EQ(hits.size(), referenceHits.size()) << step;
        for (size_t h = 0; h < hits.size(); ++h)
            ASSERT_EQ(hits[h].distance, referenceHits[h].distance) << step;
        rayHits += hits.size();
    }
    EXPECT_EQ(fast.reports, reference.reports);
    // These two guard the test itself: without crowded contacts and real ray hits, the two worlds
    // would agree without having exercised much.
    EXPECT_GT(mostContacts, 20);
    EXPECT_GT(rayHits, 0u);
}
