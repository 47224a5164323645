/*
 * Steps particle systems built from XML fields and checks how many particles are alive, what the
 * frame shows and when a system ends. System() spawns an entity whose texture SetUp has already
 * written. Step() advances the simulation, and DrawScene() is called only where pixels are read,
 * after FinishLoads() has brought the texture in. The expected counts rest on sixty updates a
 * second, so half a second is thirty steps.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "render/ParticleSystemC.h"

#include "VisualTest.h"

class ParticleTest : public VisualTest {
protected:
    void SetUp() override { WriteSolidPng("Sprites/dust.png", 4, 4, White); }
    // The reference belongs to the spawned entity, so tests that loop over cases take a new one
    // after entities.clear().
    ParticleSystemC& System(const std::string& fields, Vector2D at = Vector2D())
    {
        return *Spawn(at, "<ParticleSystem>" + Group("strings", "<Texture>Sprites/dust.png</Texture>") + fields +
                              "</ParticleSystem>")
                    .GetComponent<ParticleSystemC>();
    }
};

TEST_F(ParticleTest, DefaultsSpawnOneEveryHalfSecondAndEachLivesAboutOnePointFourSeconds)
{
    ParticleSystemC& system = System("");
    ASSERT_EQ(system.ParticleCount(), 25u);
    const struct {
        int steps;
        size_t alive;
    } timeline[] = {{1, 1}, {53, 2}, {48, 3}, {30, 3}};
    // Spawns fall near steps 1, 31, 61, 91 and 121, and a particle lasts about 84 steps. After 102
    // steps four have spawned and the first is gone; after 132 five have spawned and two are gone,
    // so both counts are 3.
    for (const auto& point : timeline) {
        Step(point.steps);
        EXPECT_EQ(system.AliveCount(), point.alive) << "after " << point.steps;
    }
    // The pooled particles keep their meshes in the view whether alive or not.
    EXPECT_EQ(MeshesInView(), 25u);
}

TEST_F(ParticleTest, BurstThatGrowsWithoutFadingLivesItsLifeTimeAndIsCappedAtAHundredInstances)
{
    // 150 faint particles on one spot: the blend shows how many of them were drawn.
    ParticleSystemC& system = System(
        Group("ints", "<Amount>150</Amount>") + Group("floats", "<Spawn_Interval>0</Spawn_Interval>"
                                                                "<LifeTime>0.5</LifeTime>") +
        Group("bools", "<Fire_Once>true</Fire_Once><Instanced>true</Instanced>") +
        Group("vecvec2ds", "<Shrink_Speeds><Item x=\"-0.1\" y=\"-0.1\"/></Shrink_Speeds>") +
        Group("vecFloats", "<Fade_Speeds><Item>0</Item></Fade_Speeds>") +
        Group("vecvec4ds", "<Particle_Colors><Item x=\"1\" y=\"1\" z=\"1\" w=\"0.02\"/></Particle_Colors>") +
        Group("vec2ds", "<Min_Size x=\"6\" y=\"6\"/><Max_Size x=\"6\" y=\"6\"/><Randomness x=\"0\" y=\"0\"/>"));
    Step();
    EXPECT_EQ(system.AliveCount(), 150u);
    FinishLoads();
    DrawScene();
    // A hundred layers at alpha 0.02 give about 221; all 150 would give about 243, well outside
    // the tolerance.
    EXPECT_NEAR(At(0.0f, 0.0f)[0], 255.0f * (1.0f - std::pow(0.98f, 100.0f)), 6.0f);
    // The view's opacity halves each particle's alpha to 0.01, not the finished sum: about 162 is
    // expected rather than half of 221.
    graphics->GetView(0)->opacity = 0.5f;
    DrawScene();
    EXPECT_NEAR(At(0.0f, 0.0f)[0], 255.0f * (1.0f - std::pow(0.99f, 100.0f)), 14.0f);
    // The life of 0.5 s is 30 steps, so the counts are taken just before its end, at 29, and just
    // after, at 32.
    Step(28);
    EXPECT_EQ(system.AliveCount(), 150u);
    Step(3);
    EXPECT_EQ(system.AliveCount(), 0u);
    Step(5);
    EXPECT_EQ(system.AliveCount(), 0u);  // fired once
    system.Fire_Once();
    Step();
    EXPECT_EQ(system.AliveCount(), 150u);
}

// Without fading, "LifeTime" ends only a particle that grows on both axes; one that keeps its size,
// or grows on one axis only, lives until the system is set up again.
TEST_F(ParticleTest, WithoutFadingOnlyAParticleGrowingOnBothAxesEndsAfterItsLifeTime)
{
    const struct {
        const char* shrink;
        bool endsAfterLifeTime;
    } cases[] = {{"x=\"0\" y=\"0\"", false}, {"x=\"-0.1\" y=\"0\"", false}, {"x=\"-0.1\" y=\"-0.1\"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shrink);
        ParticleSystemC& system =
            System(Group("ints", "<Amount>2</Amount>") +
                   Group("floats", "<Spawn_Interval>0</Spawn_Interval><LifeTime>0.5</LifeTime>") +
                   Group("bools", "<Fire_Once>true</Fire_Once>") +
                   Group("vecvec2ds", std::string("<Shrink_Speeds><Item ") + c.shrink + "/></Shrink_Speeds>") +
                   Group("vecFloats", "<Fade_Speeds><Item>0</Item></Fade_Speeds>"));
        Step();
        ASSERT_EQ(system.AliveCount(), 2u);
        Step(300);
        EXPECT_EQ(system.AliveCount(), c.endsAfterLifeTime ? 0u : 2u);
        system.Initialize();
        EXPECT_EQ(system.AliveCount(), 0u);
        entities.clear();
    }
}

TEST_F(ParticleTest, RotatedInstancesKeepTheirSize)
{
    // 94.24778 radians a second is 30 pi, a turn of pi / 2 in one step of 1/60 s.
    System(Group("floats", "<Spawn_Interval>0</Spawn_Interval><RotationSpeed>94.24778</RotationSpeed>") +
           Group("bools", "<Instanced>true</Instanced>") + Group("ints", "<Amount>1</Amount>") +
           Group("vec2ds", "<Min_Size x=\"6\" y=\"6\"/><Max_Size x=\"6\" y=\"6\"/><Randomness x=\"0\" y=\"0\"/>") +
           Group("vecvec2ds", "<Shrink_Speeds><Item x=\"0\" y=\"0\"/></Shrink_Speeds>") +
           Group("vecFloats", "<Fade_Speeds><Item>0</Item></Fade_Speeds>"));
    Step(2);  // spawned, then turned by a quarter
    FinishLoads();
    DrawScene();
    // The sprite reaches 0.075 up and about 0.044 sideways from the centre. If the turn swapped
    // these extents, the first point would be black and the second white.
    EXPECT_COLOR(At(0.0f, 0.06f), White);  // six tiles high: 0.15
    EXPECT_COLOR(At(0.06f, 0.0f), Black);  // six tiles wide: 0.0875
}

TEST_F(ParticleTest, WatcherIsToldWhenTheLastParticleDied)
{
    ParticleSystemC& system = System(Group("floats", "<Spawn_Interval>0</Spawn_Interval>") +
                                     Group("ints", "<Amount>3</Amount>"));
    Step();
    bool done = false;
    system.StopAndWatch(&done);
    // 61 steps are short of the 84 or so that a particle lives; 101 are past it.
    Step(60);
    EXPECT_FALSE(done);
    Step(40);
    EXPECT_TRUE(done);
    EXPECT_EQ(system.AliveCount(), 0u);
}

// Turn_Off sets fire once: spawning goes on only up to a pool's worth since the last reset, then the
// live particles run out and none follow.
TEST_F(ParticleTest, TurnOffSpawnsNoMoreThanAPoolsWorthAndLetsTheLiveOnesRunOut)
{
    struct Case {
        const char* name;
        std::string fields;
        size_t aliveAtOff;
        std::vector<std::pair<int, size_t>> afterOff;  // steps, particles alive after them
    };
    // In the second case one of three has spawned at the stop. The other two still come near steps
    // 31 and 61, giving 2 after 46 steps and 3 after 76. The last entry of each case shows that
    // nothing follows.
    const Case cases[] = {
        {"whole pool spawned at once", Group("floats", "<Spawn_Interval>0</Spawn_Interval>"), 3,
         {{100, 0}, {60, 0}}},
        {"one of three spawned", "", 1, {{45, 2}, {30, 3}, {150, 0}, {60, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystemC& system = System(Group("ints", "<Amount>3</Amount>") + c.fields);
        Step();
        ASSERT_EQ(system.AliveCount(), c.aliveAtOff);
        system.Turn_Off();
        for (const auto& [steps, alive] : c.afterOff) {
            Step(steps);
            EXPECT_EQ(system.AliveCount(), alive) << "after " << steps;
        }
        entities.clear();
    }
}

TEST_F(ParticleTest, FadeInStartsInvisible)
{
    ParticleSystemC& system = System(
        Group("floats", "<Fade_In_Time>0.5</Fade_In_Time>") +
        Group("vecvec4ds", "<Particle_Colors><Item x=\"1\" y=\"1\" z=\"1\" w=\"0.8\"/></Particle_Colors>"));
    Step();
    EXPECT_FLOAT_EQ(system.GetParticles().front().mesh.tint.w, 0.0f);
    Step(30);
    // The fade-in is complete after half a second, but fading out at 0.7 a second has run since
    // the spawn: 0.8 - 0.35 = 0.45.
    EXPECT_NEAR(system.GetParticles().front().mesh.tint.w, 0.8f - 0.7f * 0.5f, 0.03f);
}
