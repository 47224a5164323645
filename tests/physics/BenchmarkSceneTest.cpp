// The physics benchmark's scenes must end bit for bit where they always did: a faster step may not
// move any body differently. The hashes are the benchmark's own (its "hash=" column).
#include "support/PhysicsBenchScenes.h"
#include "physics/RigidBodyC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// A scene, chosen by letter and size, with the hash its state must have after the full run.
struct Expected {
    PhysicsBench::SceneCase sceneCase;
    std::uint64_t hash;
};

class BenchmarkScene : public testing::TestWithParam<Expected> {};

// Gives names such as "b256" from {'b', 256}; the letter and size together must be unique within
// the suite.
std::string CaseName(const testing::TestParamInfo<Expected>& info)
{
    return std::string(1, info.param.sceneCase.name) + std::to_string(info.param.sceneCase.n);
}

} // namespace

TEST_P(BenchmarkScene, EndsInTheSamePositionsAndVelocities)
{
    PhysicsBench::World world(PhysicsBench::Build(GetParam().sceneCase));
    for (int step = 0; step < PhysicsBench::Steps; ++step)
        world.Step();
    // A failed comparison prints the numbers in decimal, so the hash is added in hex, the form the
    // table below uses.
    EXPECT_EQ(world.StateHash(), GetParam().hash) << std::hex << world.StateHash();
}

// Guards the test above: a hash that skipped a body or dropped low bits would let small
// differences pass.
TEST(BenchmarkSceneHash, SeesOneBitOfOneBody)
{
    PhysicsBench::World world(PhysicsBench::Build({'b', 256}));
    const std::uint64_t before = world.StateHash();
    RigidBodyC& last = *world.Bodies().back();
    // Moves the value to the next float towards 1, the smallest change it can have, on the body a
    // loop ending too early would miss.
    last.Velocity.y = std::nextafter(last.Velocity.y, 1.0f);
    EXPECT_NE(world.StateHash(), before);
}

// The hashes depend on the scenes' set-up and the number of steps as well as on the step's
// arithmetic.
INSTANTIATE_TEST_SUITE_P(EveryScene, BenchmarkScene,
                         testing::Values(Expected{{'a', 64}, 0xa9cc6dfffffe2bacull},
                                         Expected{{'a', 256}, 0x325e8ece1fb25f45ull},
                                         Expected{{'a', 1000}, 0xff3c19947b778bf5ull},
                                         Expected{{'b', 256}, 0x9fa0098bff94b001ull},
                                         Expected{{'b', 1024}, 0x92cdecdfaca6e3a9ull},
                                         Expected{{'b', 4096}, 0x30b43d0f626ff1a9ull},
                                         Expected{{'c', 20}, 0x83d9f3181295eb77ull}),
                         CaseName);
