/*
 * Fires the noise event and the disable event from a runner entity and reads what they did to the
 * enemies in the same small level. Each fixture loads its level in the constructor, and only
 * afterwards switches parts off or colours meshes, because that needs the entities in place. The
 * tests step the runner's event queue but not the entities, so an enemy's state changes through an
 * event or a direct call such as Reset, not through its own update.
 */
#include "EventTestSupport.h"

#include "ai/EnemyDistort.h"
#include "ai/EnemyDoll.h"
#include "ai/EnemyMother.h"
#include "ai/EnemyPatrolR.h"
#include "ai/EnemyStatic.h"
#include "render/MeshC.h"
#include "world/TransformC.h"

namespace {

// The siblings each enemy links to, so that it acts; none of them moves unless stepped.
const std::string kPatrolParts = "<Mesh/><Animator/><Rigidbody/><Sound/><Creator/><AlertC/>";
// Must stay below kPatrolParts: constants of one file are initialised in the order they are
// written, and this one copies the other.
const std::string kDistortParts = kPatrolParts;
const std::string kMotherParts = "<Mesh/><Animator/><Rigidbody/><Sound/><Creator/>";

// The detection range is written out, so the patrol tests do not hang on the component's default.
std::string Patroller(const std::string& id) {
    return IdentifierXml(id) + kPatrolParts +
           "<EnemyPatrolR><floats><Detection_Range>1</Detection_Range></floats></EnemyPatrolR>";
}

// The runner at column 60 and enemies of the three kinds that hear noises, each twice; the second of
// each kind switched off.
class AttractRun : public LevelEventRun {
protected:
    // Cells 40 to 45 hold the kinds in pairs, so each enabled enemy has a disabled twin that the
    // same noise can be checked against.
    AttractRun() {
        LoadLevel(Gridbox(60, 40, IdentifierXml("Runner")) + Gridbox(40, 40, Patroller("Patrol")) +
                  Gridbox(41, 40, Patroller("PatrolOff")) +
                  Gridbox(42, 40, IdentifierXml("Distort") + kDistortParts + "<EnemyDistort/>") +
                  Gridbox(43, 40, IdentifierXml("DistortOff") + kDistortParts + "<EnemyDistort/>") +
                  Gridbox(44, 40, IdentifierXml("Mother") + kMotherParts + "<EnemyMother/>") +
                  Gridbox(45, 40, IdentifierXml("MotherOff") + kMotherParts + "<EnemyMother/>"));
        // Disables each component the entity lists, not just the enemy one.
        for (const char* off : {"PatrolOff", "DistortOff", "MotherOff"}) {
            for (const auto& component : Find(off).GetComponents()) {
                component->SetDisabled(true);
            }
        }
    }
    template <class T>
    T& Enemy(const std::string& id) {
        // The ID must name an entity of the loaded level that holds a T, as neither lookup is
        // checked before it is dereferenced.
        return *Find(id).GetComponent<T>();
    }
    // std::to_string writes six decimals, so 2.0f becomes "2.000000" in the XML.
    static std::string Noise(float intensity) {
        return "<Attract_Enemy><floats><Intensity>" + std::to_string(intensity) + "</Intensity></floats>"
               "</Attract_Enemy>";
    }
};

TEST_F(AttractRun, ANoiseAtTheOwnerReachesTheEnabledEnemiesOfTheThreeKinds) {
    EXPECT_EQ(Run(Noise(2.0f)), 1);
    const Vector2D noise = runner->GetTransform().position;
    EXPECT_EQ(Enemy<EnemyPatrolR>("Patrol").CurrentState(), EnemyPatrolR::Alert);
    EXPECT_FLOAT_EQ(Enemy<EnemyPatrolR>("Patrol").Target().x, noise.x);
    EXPECT_FLOAT_EQ(Enemy<EnemyPatrolR>("Patrol").Target().y, noise.y);
    EXPECT_EQ(Enemy<EnemyDistort>("Distort").CurrentState(), EnemyDistort::WarpOut);
    EXPECT_EQ(Enemy<EnemyMother>("Mother").CurrentState(), EnemyMother::Alert);

    // No enemy has been stepped, so these are the states the disabled twins started in.
    EXPECT_EQ(Enemy<EnemyPatrolR>("PatrolOff").CurrentState(), EnemyPatrolR::Idle);
    EXPECT_EQ(Enemy<EnemyDistort>("DistortOff").CurrentState(), EnemyDistort::Wander);
    EXPECT_EQ(Enemy<EnemyMother>("MotherOff").CurrentState(), EnemyMother::Idle);
}

TEST_F(AttractRun, OnlyThePatrollingEnemyWeighsTheIntensity) {
    Run(Noise(2.0f));
    // Shifting the runner tells the later noise from the first one: the last check can hold only
    // if the target was taken anew.
    runner->GetTransform().position.x += 0.1f;
    // Reset ends the alert but not the memory of the loudest noise. After 2, a noise of 1 leaves
    // the state at Patrol, while another 2 raises the alert again, so equalling the loudest is
    // enough.
    Enemy<EnemyPatrolR>("Patrol").Reset();
    Run(Noise(1.0f));
    EXPECT_EQ(Enemy<EnemyPatrolR>("Patrol").CurrentState(), EnemyPatrolR::Patrol) << "weaker than the loudest";
    Run(Noise(2.0f));
    EXPECT_EQ(Enemy<EnemyPatrolR>("Patrol").CurrentState(), EnemyPatrolR::Alert);
    EXPECT_FLOAT_EQ(Enemy<EnemyPatrolR>("Patrol").Target().x, runner->GetTransform().position.x);
}

// The runner and one enemy of each of the five kinds with a mesh, the doll switched off.
class DisableRun : public LevelEventRun {
protected:
    DisableRun() {
        LoadLevel(Gridbox(60, 40, IdentifierXml("Runner")) +
                  Gridbox(40, 40, IdentifierXml("Patrol") + "<Mesh/><EnemyPatrolR/>") +
                  Gridbox(41, 40, IdentifierXml("Distort") + "<Mesh/><EnemyDistort/>") +
                  Gridbox(42, 40, IdentifierXml("Doll") + "<Mesh/><EnemyDoll/>") +
                  Gridbox(43, 40, IdentifierXml("Static") + "<Mesh/><EnemyStatic/>") +
                  Gridbox(44, 40, IdentifierXml("Mother") + "<Mesh/><EnemyMother/>"));
        // One enemy is switched off beforehand to show that the event reaches such enemies too.
        Find("Doll").GetComponent<EnemyDoll>()->SetDisabled(true);
        // Starts each mesh with a red overlay, so that its removal can be seen.
        for (const char* id : kIds) {
            Find(id).GetComponent<MeshC>()->Set_ColorOverlay(Vector4(1.0f, 0.0f, 0.0f, 1.0f));
        }
    }

    // Each kind's own disabled flag, in the order of kIds.
    std::vector<bool> Flags() {
        return {Find("Patrol").GetComponent<EnemyPatrolR>()->IsEnemyDisabled(),
                Find("Distort").GetComponent<EnemyDistort>()->IsEnemyDisabled(),
                Find("Doll").GetComponent<EnemyDoll>()->IsEnemyDisabled(),
                Find("Static").GetComponent<EnemyStatic>()->IsEnemyDisabled(),
                Find("Mother").GetComponent<EnemyMother>()->IsEnemyDisabled()};
    }
    // Compares only red and alpha. Both overlays set in this fixture have 1 in these two fields,
    // so one left in place fails both checks.
    void ExpectNoOverlay() {
        for (const char* id : kIds) {
            const Vector4& overlay = Find(id).GetComponent<MeshC>()->GetMesh().colorOverlay;
            EXPECT_EQ(overlay.x, 0.0f) << id;
            EXPECT_EQ(overlay.w, 0.0f) << id;
        }
    }

    // Flags names the same five in the same order, and the tests compare against five values; a
    // new kind has to be added in each place.
    static constexpr const char* kIds[] = {"Patrol", "Distort", "Doll", "Static", "Mother"};
};

TEST_F(DisableRun, EveryEnemyIsHeldForTheDurationThenLetGo) {
    const EventList events = ReadEvents("<Disable_Enemy><floats><duration>0.5</duration></floats></Disable_Enemy>");
    // Queued and stepped once by hand, because Run would go on until the queue is empty and the
    // held state could not be looked at.
    runner->RunEvents(events);
    runner->UpdateEvents(kStep);
    EXPECT_EQ(Flags(), std::vector<bool>(5, true)) << "switched-off ones too";
    ExpectNoOverlay();
    // Colours the meshes again during the hold, so the last check shows that letting go clears the
    // overlay as well, not just the start.
    for (const char* id : kIds) {
        Find(id).GetComponent<MeshC>()->Set_ColorOverlay(Vector4(1.0f, 1.0f, 1.0f, 1.0f));
    }
    // The first check was made by hand above, so this counts the rest. At 1/60 s a step, 0.5 s
    // takes 30 steps, and one more lets go; the tolerance of 1 takes up float rounding. An event
    // that never ended would stop at 1000 and fail.
    const int steps = Steps(1000);
    // Steps while the elapsed time is below 0.5 s, then the one that lets go.
    EXPECT_NEAR(steps, 31, 1);
    EXPECT_EQ(Flags(), std::vector<bool>(5, false));
    ExpectNoOverlay();
}

// The element has no duration field. The single queue check both starts and ends the hold, so Run
// returns 1 and no flag is left set.
TEST_F(DisableRun, AZeroDurationLetsGoInTheStepItStarts) {
    EXPECT_EQ(Run("<Disable_Enemy/>"), 1);
    EXPECT_EQ(Flags(), std::vector<bool>(5, false));
}

} // namespace
