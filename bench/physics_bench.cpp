// Steps fixed scenes in the engine's physics and in Box2D and prints milliseconds per step.
//   a: N one-tile boxes falling in columns onto a merged tile floor between walls
//   b: N boxes drifting without contact
//   c: a level with 40 % of its 137 x 80 cells as static platforms and 20 moving bodies
// Box2D gets the same bodies, lengths scaled by 100, fixed rotation, 8 velocity and 3 position
// iterations, no sleeping. The engine's log echo is silenced while its physics runs.
#include "physics/RigidBodyC.h"
#include "physics/UPhysics.h"

#include <box2d/box2d.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr float TileW = 0.01459f;
constexpr float TileH = 0.025f;
constexpr int Columns = 137;
constexpr int Rows = 80;
constexpr float Box2DScale = 100.0f;
constexpr int Steps = 300;
constexpr float Gravity = -0.98f;

struct BodySpec {
    Vector2D position;
    Vector2D cells;
    float mass; // 0: static
    Vector2D velocity;
    bool gravity;
};

struct Scene {
    std::vector<BodySpec> bodies;
    bool mergeTiles;
};

Vector2D Cell(int column, int row)
{
    return Vector2D((static_cast<float>(column) + 0.5f) * TileW - Columns * TileW / 2.0f,
                    (static_cast<float>(row) + 0.5f) * TileH - Rows * TileH / 2.0f);
}

Scene FallingColumns(int n)
{
    Scene scene{{}, true};
    const int columns = std::max(8, n / 10); // stacks of at most ten
    const int floorTiles = columns * 2 + 2;
    const int left = -floorTiles / 2;
    for (int i = 0; i < floorTiles; ++i)
        scene.bodies.push_back({Cell(Columns / 2 + left + i, 2), {1.0f, 1.0f}, 0.0f, {}, false});
    const float wallX = static_cast<float>(floorTiles) * TileW / 2.0f + TileW;
    for (const float x : {-wallX - TileW, wallX}) {
        BodySpec wall{{x, Cell(0, 2).y + 20.0f * TileH}, {1.0f, 40.0f}, 0.0f, {}, false};
        scene.bodies.push_back(wall);
    }
    for (int i = 0; i < n; ++i) {
        const int column = i % columns;
        const int level = i / columns;
        const Vector2D base = Cell(Columns / 2 + left + 1 + column * 2, 4);
        scene.bodies.push_back(
            {{base.x, base.y + static_cast<float>(level) * TileH * 1.2f}, {1.0f, 1.0f}, 1.0f, {}, true});
    }
    return scene;
}

Scene Drifting(int n)
{
    Scene scene{{}, false};
    int side = 1;
    while (side * side < n)
        ++side;
    for (int i = 0; i < n; ++i) {
        const float x = (static_cast<float>(i % side) - side / 2.0f) * 2.0f * TileW;
        const float y = (static_cast<float>(i / side) - side / 2.0f) * 2.0f * TileH;
        scene.bodies.push_back({{x, y}, {1.0f, 1.0f}, 1.0f, {0.05f, 0.03f}, false});
    }
    return scene;
}

Scene PlatformLevel()
{
    Scene scene{{}, true};
    std::mt19937 random(7);
    std::vector<char> solid(Columns * Rows, 0);
    int filled = 0;
    const int wanted = Columns * Rows * 4 / 10;
    while (filled < wanted) {
        const int length = std::uniform_int_distribution<int>(3, 12)(random);
        const int row = std::uniform_int_distribution<int>(0, Rows - 1)(random);
        const int start = std::uniform_int_distribution<int>(0, Columns - length)(random);
        for (int c = start; c < start + length && filled < wanted; ++c)
            if (!solid[c * Rows + row]) {
                solid[c * Rows + row] = 1;
                ++filled;
            }
    }
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r)
            if (solid[c * Rows + r])
                scene.bodies.push_back({Cell(c, r), {1.0f, 1.0f}, 0.0f, {}, false});
    int moving = 0;
    while (moving < 20) {
        const int c = std::uniform_int_distribution<int>(0, Columns - 1)(random);
        const int r = std::uniform_int_distribution<int>(0, Rows - 1)(random);
        if (solid[c * Rows + r])
            continue;
        solid[c * Rows + r] = 1;
        const float vx = std::uniform_real_distribution<float>(-0.2f, 0.2f)(random);
        scene.bodies.push_back({Cell(c, r), {1.0f, 1.0f}, 1.0f, {vx, 0.0f}, true});
        ++moving;
    }
    return scene;
}

// The engine's side: bodies without entities, stepped by the world itself.
class OurWorld {
public:
    explicit OurWorld(const Scene& scene) : world(BoundingBox(Vector2D(2.0f, 2.0f), 1))
    {
        for (const BodySpec& spec : scene.bodies) {
            auto body = std::make_unique<RigidBodyC>();
            body->Position = spec.position;
            body->Hitbox_Size = spec.cells;
            body->Mass = spec.mass;
            body->Velocity = spec.velocity;
            body->HasGravity = spec.gravity;
            body->Gravity = Vector2D(0.0f, Gravity);
            body->Friction = 0.3f;
            body->Logic_Distance = false;
            body->Initialize();
            world.AddBody(body.get());
            bodies.push_back(std::move(body));
        }
        if (scene.mergeTiles) {
            std::array<bool, 36> matrix{};
            matrix.fill(true);
            world.BuildLevel(matrix.data());
        }
    }

    void Step() { world.Step(UPhysics::FixedStep); }
    const std::vector<RigidBodyC*>& Bodies() const { return world.GetBodies(); }

private:
    std::vector<std::unique_ptr<RigidBodyC>> bodies; // outlive the world's pointers to them
    UPhysics world;
};

// Box2D's side, built from the engine's bodies after tile merging so both hold the same shapes.
class Box2DWorld {
public:
    explicit Box2DWorld(const std::vector<RigidBodyC*>& bodies) : world(b2Vec2(0.0f, Gravity * Box2DScale))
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
    for (int i = 0; i < Steps; ++i)
        world.Step();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / Steps;
}

void Run(char name, int n, const Scene& scene)
{
    std::ostringstream silenced;
    std::streambuf* echo = std::cout.rdbuf(silenced.rdbuf());
    double ourMs = 0.0;
    double box2dMs = 0.0;
    {
        OurWorld ours(scene);
        Box2DWorld theirs(ours.Bodies());
        ourMs = MillisecondsPerStep(ours);
        box2dMs = MillisecondsPerStep(theirs);
    }
    std::cout.rdbuf(echo);
    std::printf("scene=%c n=%d ours_ms=%.4f box2d_ms=%.4f ratio=%.3f\n", name, n, ourMs, box2dMs, ourMs / box2dMs);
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
        for (const int n : {64, 256, 1000})
            Run('a', n, FallingColumns(n));
        for (const int n : {256, 1024, 4096})
            Run('b', n, Drifting(n));
        Run('c', 20, PlatformLevel());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "physics_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
