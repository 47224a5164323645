/*
 * Builds repeatable physics scenes as plain body lists and turns them into running worlds. Build
 * picks a generator by letter and returns a Scene; World creates one rigid body per entry, in the
 * same order, and merges tiles if the scene asks for it. After stepping, StateHash folds the
 * bodies' motion into one number, so a change in the order of bodies or of random draws changes
 * the result.
 */
#include "support/PhysicsBenchScenes.h"

#include "physics/RigidBodyC.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <stdexcept>

namespace PhysicsBench {

namespace {

constexpr float TileW = 0.01459f;
constexpr float TileH = 0.025f;
constexpr int Columns = 137;
constexpr int Rows = 80;

// Centre of a cell in world units, with the grid centred on the origin: column 68 gives x = 0, and
// rows 39 and 40 give y = -0.0125 and 0.0125.
Vector2D Cell(int column, int row)
{
    return Vector2D((static_cast<float>(column) + 0.5f) * TileW - Columns * TileW / 2.0f,
                    (static_cast<float>(row) + 0.5f) * TileH - Rows * TileH / 2.0f);
}

Scene FallingColumns(int n)
{
    Scene scene{{}, true};
    const int columns = std::max(8, n / 10); // stacks of at most ten
    // Two floor tiles per stack leave an empty column between stacks, and the two extra tiles
    // widen the ends. For n = 64 there are 8 stacks and 18 tiles, in columns 59 to 76, with boxes
    // in columns 60, 62 and so on to 74.
    const int floorTiles = columns * 2 + 2;
    const int left = -floorTiles / 2;
    for (int i = 0; i < floorTiles; ++i)
        scene.bodies.push_back({Cell(Columns / 2 + left + i, 2), {1.0f, 1.0f}, 0.0f, {}, false});
    const float wallX = static_cast<float>(floorTiles) * TileW / 2.0f + TileW;
    // The floor lies half a tile left of centre, hence the extra tile on the left. With 18 tiles
    // its edges are at -9.5 and 8.5 tiles and the walls are centred at -11 and 10, one tile clear
    // of it on both sides.
    for (const float x : {-wallX - TileW, wallX}) {
        BodySpec wall{{x, Cell(0, 2).y + 20.0f * TileH}, {1.0f, 40.0f}, 0.0f, {}, false};
        scene.bodies.push_back(wall);
    }
    for (int i = 0; i < n; ++i) {
        const int column = i % columns;
        const int level = i / columns;
        const Vector2D base = Cell(Columns / 2 + left + 1 + column * 2, 4);
        // A spacing of 1.2 tile heights starts the boxes of a stack 0.2 tiles apart, so they meet
        // only by falling.
        scene.bodies.push_back(
            {{base.x, base.y + static_cast<float>(level) * TileH * 1.2f}, {1.0f, 1.0f}, 1.0f, {}, true});
    }
    return scene;
}

Scene Drifting(int n)
{
    Scene scene{{}, false};
    int side = 1;
    // Finds the smallest square that holds n boxes: 256 gives side 16.
    while (side * side < n)
        ++side;
    for (int i = 0; i < n; ++i) {
        const float x = (static_cast<float>(i % side) - side / 2.0f) * 2.0f * TileW;
        const float y = (static_cast<float>(i / side) - side / 2.0f) * 2.0f * TileH;
        // All boxes share one velocity and start two tiles apart, so their distances stay the same
        // and they never touch.
        scene.bodies.push_back({{x, y}, {1.0f, 1.0f}, 1.0f, {0.05f, 0.03f}, false});
    }
    return scene;
}

Scene PlatformLevel()
{
    Scene scene{{}, true};
    // The fixed seed repeats the layout on each run; adding or reordering draws below would give
    // another level.
    std::mt19937 random(7);
    std::vector<char> solid(Columns * Rows, 0);
    int filled = 0;
    const int wanted = Columns * Rows * 4 / 10;
    while (filled < wanted) {
        const int length = std::uniform_int_distribution<int>(3, 12)(random);
        const int row = std::uniform_int_distribution<int>(0, Rows - 1)(random);
        const int start = std::uniform_int_distribution<int>(0, Columns - length)(random);
        // Runs may overlap, so only newly filled cells count, and the check inside the loop stops
        // at exactly 137 * 80 * 4 / 10 = 4384 cells.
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
        // Marking the cell as taken keeps two moving bodies from starting in the same place.
        solid[c * Rows + r] = 1;
        const float vx = std::uniform_real_distribution<float>(-0.2f, 0.2f)(random);
        scene.bodies.push_back({Cell(c, r), {1.0f, 1.0f}, 1.0f, {vx, 0.0f}, true});
        ++moving;
    }
    return scene;
}

void HashFloat(std::uint64_t& hash, float value)
{
    std::uint32_t bits = 0;
    // Hashes the exact bits, lowest byte first, so even 0.0 and -0.0 give different results.
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (bits >> shift) & 0xffu;
        hash *= 0x100000001b3ull;
    }
}

} // namespace

const std::vector<SceneCase>& Cases()
{
    static const std::vector<SceneCase> cases{{'a', 64},   {'a', 256},  {'a', 1000}, {'b', 256},
                                              {'b', 1024}, {'b', 4096}, {'c', 20}};
    return cases;
}

Scene Build(const SceneCase& sceneCase)
{
    switch (sceneCase.name) {
    case 'a':
        return FallingColumns(sceneCase.n);
    case 'b':
        return Drifting(sceneCase.n);
    case 'c':
        // The size is not passed on: this scene has a fixed 20 moving bodies, which the 20 in
        // Cases mirrors.
        return PlatformLevel();
    default:
        throw std::invalid_argument("no physics scene named " + std::string(1, sceneCase.name));
    }
}

World::World(const Scene& scene) : world(BoundingBox(Vector2D(2.0f, 2.0f), 1))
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
        // The fields are set before Initialize, and the body joins the world only after it.
        body->Initialize();
        world.AddBody(body.get());
        // Moving the pointer leaves the body at its address, so the one given to AddBody stays
        // valid as the vector grows.
        bodies.push_back(std::move(body));
    }
    if (scene.mergeTiles) {
        // One entry per unordered pair of eight layers, 8 * 9 / 2 = 36, all set to collide.
        std::array<bool, 36> matrix{};
        matrix.fill(true);
        world.BuildLevel(matrix.data());
    }
}

std::uint64_t World::StateHash() const
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // Walks the owned bodies rather than the world's list, which keeps the scene's order whatever
    // the merge does.
    for (const auto& body : bodies)
        for (const float value : {body->Position.x, body->Position.y, body->Velocity.x, body->Velocity.y})
            HashFloat(hash, value);
    return hash;
}

} // namespace PhysicsBench
