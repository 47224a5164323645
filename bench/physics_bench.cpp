// Steps the physics benchmark's scenes in the engine's physics and in Box2D and prints milliseconds
// per step (the median of a few rounds), and a hash of the engine's final positions and velocities
// (the physics tests hold it).
// Box2D gets the same bodies, lengths scaled by 100, fixed rotation, 8 velocity and 3 position
// iterations, no sleeping. The engine's log echo is silenced while its physics runs.
#include "support/PhysicsBenchScenes.h"
#include "physics/RigidBodyC.h"

#include <box2d/box2d.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr float Box2DScale = 100.0f;

// Box2D's side, built from the engine's bodies after tile merging so both hold the same shapes.
class Box2DWorld {
public:
    explicit Box2DWorld(const std::vector<RigidBodyC*>& bodies)
        : world(b2Vec2(0.0f, PhysicsBench::Gravity * Box2DScale))
    {
        world.SetAllowSleeping(false); // the engine has no sleeping bodies: both do every step's work
        for (const RigidBodyC* source : bodies) {
            b2BodyDef definition;
            definition.type = source->IsStatic() ? b2_staticBody : b2_dynamicBody;
            definition.position.Set(source->Position.x * Box2DScale, source->Position.y * Box2DScale);
            definition.linearVelocity.Set(source->Velocity.x * Box2DScale, source->Velocity.y * Box2DScale);
            definition.fixedRotation = true;
            definition.gravityScale = source->HasGravity ? 1.0f : 0.0f;
            b2Body* body = world.CreateBody(&definition);
            if (body == nullptr)
                throw std::runtime_error("Box2D refused a body");
            b2PolygonShape shape;
            const Vector2D half = source->GetShape().halfExtents;
            shape.SetAsBox(half.x * Box2DScale, half.y * Box2DScale);
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = 1.0f;
            fixture.friction = 0.3f;
            if (body->CreateFixture(&fixture) == nullptr)
                throw std::runtime_error("Box2D refused a fixture");
        }
        if (world.GetBodyCount() != static_cast<int>(bodies.size()))
            throw std::runtime_error("Box2D scene is incomplete");
    }

    void Step() { world.Step(1.0f / 60.0f, 8, 3); }

private:
    b2World world;
};

template <typename World>
double MillisecondsPerStep(World& world)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < PhysicsBench::Steps; ++i)
        world.Step();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / PhysicsBench::Steps;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each round steps a fresh copy of the scene in both engines, which goes first alternating; the
// medians are printed, so that a busy moment of the machine weighs on a round of each, not on one
// engine's only figure.
constexpr int Rounds = 5;

void Run(const PhysicsBench::SceneCase& sceneCase)
{
    const PhysicsBench::Scene scene = PhysicsBench::Build(sceneCase);
    std::ostringstream silenced;
    std::streambuf* echo = std::cout.rdbuf(silenced.rdbuf());
    std::vector<double> ourRounds;
    std::vector<double> box2dRounds;
    std::uint64_t hash = 0;
    for (int round = 0; round < Rounds; ++round) {
        PhysicsBench::World ours(scene);
        Box2DWorld theirs(ours.Bodies());
        if (round % 2 == 0) {
            ourRounds.push_back(MillisecondsPerStep(ours));
            box2dRounds.push_back(MillisecondsPerStep(theirs));
        } else {
            box2dRounds.push_back(MillisecondsPerStep(theirs));
            ourRounds.push_back(MillisecondsPerStep(ours));
        }
        const std::uint64_t roundHash = ours.StateHash();
        if (round > 0 && roundHash != hash)
            throw std::runtime_error("the engine's results differ between rounds");
        hash = roundHash;
    }
    std::cout.rdbuf(echo);
    const double ourMs = Median(ourRounds);
    const double box2dMs = Median(box2dRounds);
    std::printf("scene=%c n=%d ours_ms=%.4f box2d_ms=%.4f ratio=%.3f hash=%016" PRIx64 "\n", sceneCase.name,
                sceneCase.n, ourMs, box2dMs, ourMs / box2dMs, hash);
    std::fflush(stdout);
}

} // namespace

int main()
{
    // The engine's log needs its configuration, which lives in the game folder; no sound is played.
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (chdir(KESTRUNE_GAME_DIR) != 0) {
        std::fprintf(stderr, "cannot enter %s\n", KESTRUNE_GAME_DIR);
        return 1;
    }
    try {
        for (const PhysicsBench::SceneCase& sceneCase : PhysicsBench::Cases())
            Run(sceneCase);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "physics_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
