#pragma once

#include "core/Vector2D.h"
#include "physics/RigidBodyC.h"
#include "physics/UPhysics.h"

#include <cstdint>
#include <memory>
#include <vector>

// The physics benchmark's scenes, shared by the benchmark and the test that holds their results:
//   a: n one-tile boxes falling in columns onto a merged tile floor between walls
//   b: n boxes drifting without contact
//   c: a level with 40 % of its 137 x 80 cells as static platforms and 20 moving bodies
namespace PhysicsBench {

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

struct SceneCase {
    char name;
    int n;
};

// Every scene the benchmark runs, in its order.
const std::vector<SceneCase>& Cases();
Scene Build(const SceneCase& sceneCase);

// The engine's side: bodies without entities, stepped by the world itself.
class World {
public:
    explicit World(const Scene& scene);

    void Step() { world.Step(UPhysics::FixedStep); }
    const std::vector<RigidBodyC*>& Bodies() const { return world.GetBodies(); }
    // FNV-1a over the bit patterns of every body's position and velocity, in the order the scene
    // made them (the tiles merged away included).
    std::uint64_t StateHash() const;

private:
    std::vector<std::unique_ptr<RigidBodyC>> bodies; // outlive the world's pointers to them
    UPhysics world;
};

} // namespace PhysicsBench
