/*
 * Checks the behaviour of EnemyMother by running her in a small level and reading back her state,
 * target, speed, sounds, light tints and the trace of events. A test fills a MotherSetup, Load
 * turns it into XML and loads the level, the test places bodies, and a counted number of steps
 * follows. Load has to come first, since the accessors look entities up in the loaded level. Times
 * in the setup are seconds while tests count steps, so many step counts are chosen to fall just
 * before or just after a timer ends. The prefab directory in the shared config is swapped for the
 * life of each fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "EnemyLevel.h"
#include "ai/EnemyDoll.h"
#include "ai/EnemyMother.h"
#include "core/Model.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "render/AnimatorC.h"
#include "render/LightC.h"
#include "render/MeshC.h"
#include "support/LogCapture.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

using namespace ObjectXml;
using namespace EnemyXml;

namespace {

using Trace = std::vector<std::string>;

// Body velocities are expected per step: a rush at 30 shows as 30 * kStep.
constexpr float kStep = ObjectLevel::kStep;
// Goes into the level's XML as well as into the expected targets. Offsets in the tests depend on
// it too: 0.03 has to stay inside it and 0.07 outside.
constexpr float kKillRange = 0.06f;
// Must equal the Light_Color written out in MotherXml.
const Vector4 kLightColor(0.0f, 1.0f, 0.0f, 1.0f);
// Must equal the Tint written out in Lamp, w included.
const Vector4 kLampTint(1.0f, 1.0f, 1.0f, 0.5f);

// Effects of the mother, by index.
const char* const kScream1 = "Sounds/Footstep_1.wav";
const char* const kScream2 = "Sounds/Footstep_2.wav";
const char* const kScream3 = "Sounds/Footstep_3.wav";
const char* const kAlertSound = "Sounds/Menu_Click.wav";
const char* const kWhisperLit = "Sounds/Menu_Hover.wav";
const char* const kWhisperDark = "Sounds/Note_Paper.wav";

// The defaults keep her still and quiet unless a test asks otherwise: no idle speed, and scream
// and whisper intervals of 100 seconds that no test reaches. With alertSpeed 20 and slowRate 5 the
// rush speed is 100 times the remaining distance, so it is held at 30 from a distance of 0.3 on.
struct MotherSetup {
    float idleSpeed = 0.0f;
    float alertSpeed = 20.0f;
    float slowRate = 5.0f;
    float alertTime = 0.25f;
    float restTime = 0.1f;
    float darkTime = 0.5f;
    float screamTime = 5.0f;
    float screamInterval = 100.0f;
    float whisperInterval = 100.0f;
    // Compared with a squared distance: 0.01 means dolls closer than 0.1.
    float dollRange = 0.01f;
    float playerDist = 0.5f;
    float maxAlertSpeed = 30.0f;
    float minAlertSpeed = 6.0f;
    // Further components of the unlit lamp LightB.
    std::string lampB;
};

// The order of the lists matters, since other fields refer to them by index: sound 3 is the alert,
// 4 and 5 are the whispers. The names under Creator must match the prefab files that the fixture
// writes.
std::string MotherXml(const MotherSetup& s) {
    // States 0 to 4 one frame each, the kill animation (state 5) frames 18 to 25, two ticks a frame.
    return Identifier("mother") + Body({1, 1, 1, 0, false, false, 0, 0}) + Sprite(1, 1) +
           "<Animator><ints><Columns>26</Columns><Number_Of_Frames>26</Number_Of_Frames><Frame_Time>2"
           "</Frame_Time></ints><vecints><States size=\"6\"><Item0>0</Item0><Item1>1</Item1><Item2>2</Item2>"
           "<Item3>3</Item3><Item4>4</Item4><Item5>18</Item5></States></vecints></Animator>" +
           Sound({kScream1, kScream2, kScream3, kAlertSound, kWhisperLit, kWhisperDark}, {kLoop0}) +
           "<Creator><vecstrings><Objects size=\"4\"><Item0>MotherNone</Item0><Item1>MotherNone</Item1>"
           "<Item2>MotherLine</Item2><Item3>MotherKill</Item3></Objects></vecstrings></Creator>"
           "<EnemyMother><floats>" +
           Float("Idle_Speed", s.idleSpeed) + Float("Alert_Speed", s.alertSpeed) +
           Float("Alert_Slow_Rate", s.slowRate) + Float("Max_Alert_Speed", s.maxAlertSpeed) +
           Float("Min_Alert_Speed", s.minAlertSpeed) +
           Float("Alert_Time", s.alertTime) + Float("Kill_Range", kKillRange) + Float("Rest_Time", s.restTime) +
           Float("Dark_Time", s.darkTime) + Float("Scream_Time", s.screamTime) +
           Float("Scream_Interval", s.screamInterval) + Float("Whisper_Interval", s.whisperInterval) +
           Float("Doll_Range", s.dollRange) + Float("Player_Dist", s.playerDist) +
           "</floats><ints><Alert_SoundID>3</Alert_SoundID></ints><vecints><Whisper_SoundIDs size=\"2\">"
           "<Item0>4</Item0><Item1>5</Item1></Whisper_SoundIDs></vecints><vecEvents>" +
           TaggedList("Scream1_Event", {"scream1"}) + TaggedList("Scream2_Event", {"scream2"}) +
           "</vecEvents><vec3ds><Light_Color x=\"0\" y=\"1\" z=\"0\" w=\"1\"/></vec3ds></EnemyMother>";
}

// A light object with a lamp tint, 10 x 4 cells.
std::string Lamp(const std::string& id, bool on, const std::string& more = "") {
    return Identifier(id) + Body({10, 4, 0, 0, false, false}) +
           "<Light><bools><Turned_On>" + (on ? "true" : "false") +
           "</Turned_On></bools><vec3ds><Tint x=\"1\" y=\"1\" z=\"1\" w=\"0.5\"/></vec3ds></Light>" + more;
}

// Compares exactly, without a tolerance: a restored tint has to be the very values the lamp was
// loaded with.
bool Same(const Vector4& a, const Vector4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// The mother at column 10, row 10, in the dark; the player at column 30 in the lit lamp "LightA";
// an unlit lamp "LightB" at column 10, row 2; a cover in the corner.
class Mothers : public EnemyLevel {
protected:
    // The process ID in the folder name keeps test processes running side by side from sharing
    // files. The old prefab directory is saved in the initialiser list, before the body replaces
    // it.
    Mothers()
        : folder("SaveFile/MotherTest" + std::to_string(getpid())),
          savedPrefabs(Model::Instance()->GetConfig().prefabDirectory) {
        std::filesystem::create_directories(folder);
        // The unnamed stream closes at the end of its statement, so the file is complete before
        // the next line runs.
        std::ofstream(folder + "/MotherNone.xml") << "<Root><Prefab Name=\"MotherNone\"><Mesh/></Prefab></Root>";
        std::ofstream(folder + "/MotherLine.xml") << "<Root><Prefab Name=\"MotherLine\"><Mesh/></Prefab></Root>";
        // The ID lets a test look the spawned object up in the level and see that it is gone after
        // the kill.
        std::ofstream(folder + "/MotherKill.xml")
            << "<Root><Prefab Name=\"MotherKill\"><Identifier><strings><ID>KillObject</ID></strings></Identifier>"
               "<Mesh/></Prefab></Root>";
        Model::Instance()->GetConfig().prefabDirectory = folder;
    }
    ~Mothers() override {
        // The config belongs to the shared Model, so without this later tests would look for
        // prefabs in a folder that no longer exists.
        Model::Instance()->GetConfig().prefabDirectory = savedPrefabs;
        std::filesystem::remove_all(folder);
    }

    void Load(const MotherSetup& setup = {}, const std::string& more = "") {
        // Some tests load several levels in a loop; a sound left from the round before would count
        // as played in this one.
        Silence();
        level.Load(Level(Gridbox(10, 10, MotherXml(setup)) + Gridbox(30, 10, Player()) +
                         Gridbox(30, 10, Lamp("LightA", true)) + Gridbox(10, 2, Lamp("LightB", false, setup.lampB)) +
                         Gridbox(0, 0, Cover()) + more));
        // Reading the trace also empties it, so events run by the load itself do not show up in a
        // test's first check.
        ObjectLevel::Trace();
    }

    // Looked up at each call, so after a second Load in the same test it gives the mother of the
    // new level.
    EnemyMother& Mother() const { return *level.Get("mother").GetComponent<EnemyMother>(); }
    RigidBodyC& MotherBody() const { return level.BodyOf("mother"); }
    LightC& LampLight(const std::string& id) const { return *level.Get(id).GetComponent<LightC>(); }
    Vector2D LampPosition(const std::string& id) const { return level.BodyOf(id).Position; }
    Vector2D PlayerPosition() const { return level.BodyOf("Player").Position; }
    void PutMother(const Vector2D& position) const {
        MotherBody().SetPosition(position);
        MotherBody().ClearVelocity();
    }
    // Out of every lamp.
    void PlayerInTheDark() const { PutPlayer(Vector2D(0.25f, -0.2f)); }
    // The opposite corner from PlayerInTheDark, so with both in use they are also far beyond
    // Kill_Range of each other.
    void MotherInTheDark() const { PutMother(Vector2D(-0.25f, 0.2f)); }
    int State() const { return Mother().CurrentState(); }
    // Steps until the state is reached, at most `limit` steps; the steps taken or -1.
    int StepsUntil(int state, int limit) {
        // Steps before it looks, so the result is at least 1 even when she is in the state
        // already; a check for more than 0 therefore means "reached".
        for (int step = 1; step <= limit; ++step) {
            level.Step();
            if (State() == state) {
                return step;
            }
        }
        return -1;
    }

    const std::string folder;
    std::string savedPrefabs;
};

TEST_F(Mothers, KillsAPlayerInALitLightWithinKillRangeWithoutAnAlert) {
    Load();
    // 0.03 is inside the Kill_Range of 0.06, so the sighting leads straight to Kill; the alert
    // sound that is not playing shows that Alert was skipped.
    PutMother(PlayerPosition() + Vector2D(-0.03f, 0.0f));
    level.Steps(2);
    EXPECT_EQ(State(), EnemyMother::Kill);
    EXPECT_TRUE(EffectPlaying(kScream3));
    EXPECT_FALSE(EffectPlaying(kAlertSound));
    EXPECT_EQ(level.Get("mother").GetComponent<AnimatorC>()->GetCurrentState(), 5);
}

TEST_F(Mothers, AFarSeenPlayerRecoloursItsLightAndSheRushesToKillRangeOfIt) {
    Load();
    ASSERT_EQ(State(), EnemyMother::Idle);
    // At her height: a player above or below her would be reached only within less than Kill_Range.
    PutPlayer(Vector2D(PlayerPosition().x, MotherBody().Position.y));
    level.Steps(2);
    ASSERT_TRUE(ThePlayer().IsLit());
    ASSERT_EQ(State(), EnemyMother::Alert);
    EXPECT_TRUE(Same(LampLight("LightA").GetTint(), kLightColor));
    EXPECT_EQ(Mother().GetRecolouredLight(), &LampLight("LightA"));
    EXPECT_TRUE(EffectPlaying(kAlertSound));
    // Beyond the player by the arrival distance, then Kill_Range back toward her.
    EXPECT_FLOAT_EQ(Mother().GetAlertTarget().x, PlayerPosition().x + 0.2f - kKillRange);

    // She stands for Alert_Time, then rushes at the top speed while far off.
    const float x = MotherBody().Position.x;
    // Alert_Time is 0.25: after 14 more steps she must still stand exactly where she was, and two
    // steps later she must be moving. The two checks enclose the end of the wait.
    level.Steps(14);
    EXPECT_EQ(MotherBody().Position.x, x);
    level.Steps(2);
    EXPECT_EQ(level.Get("mother").GetComponent<AnimatorC>()->GetCurrentState(), 2);
    EXPECT_FLOAT_EQ(MotherBody().Velocity.x, 30.0f * kStep);

    // Arriving 0.2 from the target she is Kill_Range short of the player, in its light: the kill.
    ASSERT_GT(StepsUntil(EnemyMother::Kill, 600), 0);
    EXPECT_LE(std::fabs(PlayerPosition().x - MotherBody().Position.x), kKillRange);
    EXPECT_LT(MotherBody().Position.x, PlayerPosition().x);
}

TEST_F(Mothers, RushingSpeedFollowsTheRemainingDistanceWithinItsLimits) {
    struct Case {
        float dx;
        float speed;
    };
    // Alert_Slow_Rate 1 x distance x Alert_Speed 20, held within 6 and 30.
    const Case cases[] = {{1.0f, 20.0f}, {0.25f, 6.0f}, {2.0f, 30.0f}, {-1.0f, -20.0f}};
    // At 0.25 the product is 5 and is raised to 6, at 2 it is 40 and is cut to 30. For a target to
    // her left the limits hold the size of the speed and the sign gives the direction.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        MotherSetup setup;
        setup.slowRate = 1.0f;
        Load(setup);
        // Out of the light, or a sighting would replace the noise that this test sends.
        level.BodyOf("Player").SetPosition(Vector2D(0.25f, -0.2f));
        level.Step();
        // AlertAt sets the target 0.2 beyond the given point, as seen from her. The test takes
        // that off first: for dx 1 the point is 0.8 away and the target 1.0.
        Mother().AlertAt(MotherBody().Position + Vector2D(c.dx - (c.dx > 0 ? 0.2f : -0.2f), 0.0f), false);
        ASSERT_EQ(State(), EnemyMother::Alert);
        // Just past the Alert_Time of 0.25, so the speed is read while the remaining distance is
        // still about dx.
        level.Steps(16);
        EXPECT_NEAR(MotherBody().Velocity.x, c.speed * kStep, 1e-6f);
    }
}

// Limits the wrong way round are held in turn, the upper one first: she rushes at Min_Alert_Speed
// whatever the distance, and the level's load says so.
TEST_F(Mothers, WithTheLowerRushLimitAboveTheUpperOneSheRushesAtTheLowerOne) {
    // At distance 1 the speed of 20 is cut to 8 and then raised to 12; at 0.25 it is 5, which the
    // upper limit leaves alone and the lower one raises to 12.
    for (const float dx : {1.0f, 0.25f}) {
        SCOPED_TRACE(dx);
        MotherSetup setup;
        setup.slowRate = 1.0f;
        setup.maxAlertSpeed = 8.0f;
        setup.minAlertSpeed = 12.0f;
        // Has to exist before Load, which writes the warning. A new one in each round keeps the
        // expected count at 1.
        const LogCapture log;
        Load(setup);
        EXPECT_EQ(log.CountContaining("Min_Alert_Speed 12 is above Max_Alert_Speed 8"), 1);
        level.BodyOf("Player").SetPosition(Vector2D(0.25f, -0.2f));
        level.Step();
        Mother().AlertAt(MotherBody().Position + Vector2D(dx - 0.2f, 0.0f), false);
        ASSERT_EQ(State(), EnemyMother::Alert);
        level.Steps(16);
        EXPECT_NEAR(MotherBody().Velocity.x, 12.0f * kStep, 1e-6f);
    }
}

TEST_F(Mothers, ATargetOutOfHerHeightIsNeverReached) {
    MotherSetup setup;
    // Keeps the search for light out of the 300 steps below.
    setup.darkTime = 100.0f;
    Load(setup);
    PlayerInTheDark();
    level.Step();
    Mother().AlertAt(MotherBody().Position + Vector2D(0.05f, 0.2f), false);
    EXPECT_EQ(StepsUntil(EnemyMother::Move, 300), -1);
    // Not seeing Move would also hold if she had stopped in another state; this shows that she is
    // still on her way.
    EXPECT_EQ(State(), EnemyMother::Alert);
}

TEST_F(Mothers, ANoiseIsIgnoredWhileSheRushesAtASightingWhichReplacesANoise) {
    Load();
    // The player starts in the lit LightA, so two steps are enough for a sighting.
    level.Steps(2);
    ASSERT_EQ(State(), EnemyMother::Alert);
    const Vector2D sighted = Mother().GetAlertTarget();
    Mother().AlertAt(Vector2D(-0.25f, MotherBody().Position.y), false);
    EXPECT_EQ(Mother().GetAlertTarget().x, sighted.x);

    Load();
    PlayerInTheDark();
    level.Step();
    Mother().AlertAt(Vector2D(-0.25f, MotherBody().Position.y), false);
    // The noise is to her left, so the 0.2 is added to the left. Kill_Range is not taken off for a
    // noise, only for the player.
    EXPECT_FLOAT_EQ(Mother().GetAlertTarget().x, -0.25f - 0.2f);
    // A second noise replaces the first.
    Mother().AlertAt(Vector2D(-0.2f, MotherBody().Position.y), false);
    EXPECT_FLOAT_EQ(Mother().GetAlertTarget().x, -0.2f - 0.2f);
    // The player steps into the lit lamp: the sighting replaces the noise.
    PutPlayer(LampPosition("LightA"));
    level.Steps(2);
    // The player is to her right, so the target lies 0.2 - 0.06 = 0.14 to the right of the player.
    EXPECT_FLOAT_EQ(Mother().GetAlertTarget().x, PlayerPosition().x + 0.2f - kKillRange);
}

TEST_F(Mothers, SentByADollSheKillsOnArrivalUnlessThePlayerHides) {
    // The hidden round has to come last: Load does not reset the fixture's hidden flag, so in a
    // round after it PutPlayer would bring the cover along.
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "in the open");
        Load();
        // The player in the dark, out of every lamp.
        PutPlayer(MotherBody().Position + Vector2D(0.15f, 0.1f));
        level.Step();
        Mother().ChasePlayer();
        ASSERT_EQ(State(), EnemyMother::Alert);
        if (hidden) {
            SetHidden(true);
        }
        // StepsUntil gives -1 when she never kills, which makes the left side false, as the hidden
        // round expects.
        EXPECT_EQ(StepsUntil(EnemyMother::Kill, 300) > 0, !hidden);
    }
}

TEST_F(Mothers, AlertMotherIsANoiseAtItsPosition) {
    Load();
    PlayerInTheDark();
    level.Step();
    // Its argument left at (0, 0).
    ObjectLevel::Call(EnemyMother::kType, "Alert_Mother", level.Get("mother"));
    EXPECT_EQ(State(), EnemyMother::Alert);
    // She stands to the left of the origin, so the target is 0.2 to the right of the noise at x 0.
    EXPECT_FLOAT_EQ(Mother().GetAlertTarget().x, 0.2f);
    EXPECT_FLOAT_EQ(Mother().GetAlertTarget().y, 0.0f);
}

TEST_F(Mothers, EveryStateChangeButKillPassesThroughRest) {
    MotherSetup setup;
    setup.restTime = 0.25f;
    Load(setup);
    PlayerInTheDark();
    level.Step();
    Mother().SetState(EnemyMother::Move);
    EXPECT_EQ(State(), EnemyMother::Rest);
    // A request while resting only replaces the state to return to.
    level.Steps(5);
    Mother().SetState(EnemyMother::Idle);
    EXPECT_EQ(State(), EnemyMother::Rest);
    // Rest_Time 0.25 takes 15 steps and 5 have gone by. The second request must not start the
    // timer again, or this would be 15.
    EXPECT_EQ(StepsUntil(EnemyMother::Idle, 20), 10);

    // Kill is entered at once, with no Rest between.
    Mother().SetState(EnemyMother::Kill);
    EXPECT_EQ(State(), EnemyMother::Kill);
}

TEST_F(Mothers, LeftInTheDarkSheSeeksTheLightNearestThePlayer) {
    struct Case {
        const char* name;
        bool lampBOn;
        float screamTime;
        int state;
        bool screams;
    };
    // The player beside the unlit LightB, far from the lit LightA.
    const Case cases[] = {
        {"lit lamp near the player", true, 0.0f, EnemyMother::Alert, false},
        {"unlit lamp, scream ready", false, 0.0f, EnemyMother::Alert, true},
        {"unlit lamp, scream not ready", false, 100.0f, EnemyMother::Rest, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotherSetup setup;
        setup.screamTime = c.screamTime;
        setup.darkTime = 0.25f;
        setup.playerDist = 0.15f;
        Load(setup);
        if (c.lampBOn) {
            LampLight("LightB").Turn_On();
        }
        // About 0.141 from the lamp, which is under the Player_Dist of 0.15, yet beyond the lamp's
        // half width of five cells, so turning LightB on does not light the player.
        PutPlayer(LampPosition("LightB") + Vector2D(0.1f, 0.1f));
        // Out of every lamp herself.
        PutMother(Vector2D(-0.2f, 0.2f));
        level.Steps(2);
        EXPECT_EQ(State(), EnemyMother::Idle);
        // The dark timer started in the first step.
        level.Steps(14);
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(ObjectLevel::Trace(), c.screams ? Trace{"scream2"} : Trace{});
        EXPECT_EQ(EffectPlaying(kScream2), c.screams);
        if (c.state == EnemyMother::Alert) {
            // She heads for the lamp near the player, not for the player: the target is the lamp's
            // x plus 0.2, without Kill_Range taken off.
            EXPECT_FLOAT_EQ(Mother().GetAlertTarget().x, LampPosition("LightB").x + 0.2f);
        }
    }
}

// A lamp at (0, 0) must not be mistaken for having found none. The player is about 0.07 from it,
// within the Player_Dist of 0.15, and she comes from the left, so the target is 0 + 0.2.
TEST_F(Mothers, ALitLampExactlyAtTheOriginStillCounts) {
    MotherSetup setup;
    setup.playerDist = 0.15f;
    Load(setup);
    LampLight("LightB").Turn_On();
    level.BodyOf("LightB").Position = Vector2D(0.0f, 0.0f);
    PutPlayer(Vector2D(0.05f, 0.05f));
    PutMother(Vector2D(-0.2f, 0.2f));
    level.Step();
    Mother().SeekLight();
    EXPECT_EQ(State(), EnemyMother::Alert);
    EXPECT_FLOAT_EQ(Mother().GetAlertTarget().x, 0.2f);
}

TEST_F(Mothers, TouchingAnUnlitLampInIdleSheScreamsAtItOncePerScreamTime) {
    MotherSetup setup;
    setup.screamTime = 0.5f;
    // A long dark time, so that the only scream here comes from touching a lamp.
    setup.darkTime = 100.0f;
    setup.lampB = "<EventObject><bools><ActivateEnabled>true</ActivateEnabled></bools><vecEvents>" +
                  TaggedList("ActivateEvent", {"lamp"}) + "</vecEvents></EventObject>";
    Load(setup, Gridbox(20, 2, Lamp("Lamp", false)));
    PlayerInTheDark();
    // The scream has to charge first: it is not ready at the start but is after 31 steps, just
    // past the Scream_Time of 0.5.
    EXPECT_FALSE(Mother().IsScreamReady());
    level.Steps(31);
    ASSERT_TRUE(Mother().IsScreamReady());
    PutMother(LampPosition("LightB"));
    level.Step();
    // The lamp's trigger is activated, then her own list runs.
    EXPECT_EQ(ObjectLevel::Trace(), (Trace{"lamp", "scream2"}));
    EXPECT_TRUE(EffectPlaying(kScream2));
    EXPECT_FALSE(Mother().IsScreamReady());
    // She still touches the unlit lamp, but 10 steps are too few for the next scream.
    level.Steps(10);
    EXPECT_EQ(ObjectLevel::Trace(), Trace{});
    // She has to leave LightB before the scream is ready again, or it would go off there and no
    // longer be ready for the next check.
    MotherInTheDark();
    // An object whose ID does not begin with "Light" is no lamp to her.
    level.Steps(25);
    ASSERT_TRUE(Mother().IsScreamReady());
    // The scream is ready and this lamp is unlit too, so only its ID can be what keeps her silent.
    PutMother(LampPosition("Lamp"));
    level.Steps(2);
    EXPECT_EQ(ObjectLevel::Trace(), Trace{});
}

TEST_F(Mothers, TheRecolouredLightGetsItsTintBackWhenThePlayerLeavesIt) {
    Load();
    level.Steps(2);
    ASSERT_TRUE(Same(LampLight("LightA").GetTint(), kLightColor));
    // Only the player is moved; the light has to get its tint back although she was not the one
    // placed elsewhere.
    PlayerInTheDark();
    level.Steps(25);
    EXPECT_FALSE(ThePlayer().IsLit());
    EXPECT_TRUE(Same(LampLight("LightA").GetTint(), kLampTint));
    EXPECT_EQ(Mother().GetRecolouredLight(), nullptr);
}

TEST_F(Mothers, LeavingTheRecolouredLightRestoresItKeepingAnOffLightOff) {
    for (bool off : {false, true}) {
        SCOPED_TRACE(off ? "light off" : "light on");
        MotherSetup setup;
        // A long wait keeps her standing where she is put instead of rushing off.
        setup.alertTime = 5.0f;
        Load(setup);
        // In the player's light but beyond Kill_Range: she stands alert in it.
        PutMother(LampPosition("LightA") + Vector2D(-0.07f, 0.0f));
        level.Steps(2);
        ASSERT_EQ(State(), EnemyMother::Alert);
        ASSERT_TRUE(Mother().IsInLight());
        ASSERT_EQ(Mother().GetRecolouredLight(), &LampLight("LightA"));
        if (off) {
            // Her colour with w 0: the light is now off while still recoloured.
            LampLight("LightA").Change_Tint(Vector4(0.0f, 1.0f, 0.0f, 0.0f));
        }
        MotherInTheDark();
        level.Steps(2);
        EXPECT_FALSE(Mother().IsInLight());
        EXPECT_EQ(Mother().GetRecolouredLight(), nullptr);
        // The colour comes back but w stays at 0 for the light that is off. Putting back the full
        // tint, with w 0.5, would turn it on again.
        EXPECT_TRUE(Same(LampLight("LightA").GetTint(), off ? Vector4(1.0f, 1.0f, 1.0f, 0.0f) : kLampTint));
    }
}

TEST_F(Mothers, TheKillSpawnsItsObjectOnItsFrameLungesAndEndsWhenThePlayerIsGone) {
    Load();
    PutMother(PlayerPosition() + Vector2D(-0.03f, 0.0f));
    level.Steps(2);
    ASSERT_EQ(State(), EnemyMother::Kill);
    AnimatorC& animator = *level.Get("mother").GetComponent<AnimatorC>();
    bool spawned = false;
    for (int step = 0; step < 40 && !spawned; ++step) {
        level.Step();
        if (Entity* object = Mother().GetKillObject()) {
            spawned = true;
            // The kill animation starts at frame 18, so the object appears on its fourth frame.
            EXPECT_EQ(animator.GetCurrentFrame(), 21);
            EXPECT_FALSE(level.Get("mother").GetComponent<MeshC>()->IsFacingLeft());
            // She faces right, toward the player, and the object is placed 0.05 to her left.
            EXPECT_FLOAT_EQ(object->GetTransform().position.x, MotherBody().Position.x - 0.05f);
        }
    }
    ASSERT_TRUE(spawned);
    // The player within Kill_Range and lit: the lunge repeats, at a target pushed beyond the close
    // player, at Min_Alert_Speed.
    bool lunged = false;
    for (int step = 0; step < 40 && !lunged; ++step) {
        level.Step();
        // The player is on her right, so a lunge shows as a positive speed. The loop stops at the
        // first one.
        lunged = MotherBody().Velocity.x > 0.0f;
        if (lunged) {
            EXPECT_FLOAT_EQ(MotherBody().Velocity.x, 6.0f * kStep);
        }
    }
    EXPECT_TRUE(lunged);
    EXPECT_EQ(State(), EnemyMother::Kill);
    // The player leaves: the lunge ends on its last frame, the kill object goes, then Rest and Idle.
    PlayerInTheDark();
    EXPECT_GT(StepsUntil(EnemyMother::Rest, 40), 0);
    EXPECT_EQ(Mother().GetKillObject(), nullptr);
    // Checked by ID as well, since a cleared pointer alone would not show that the entity has left
    // the level.
    EXPECT_EQ(level.Find("KillObject"), nullptr);
    EXPECT_GT(StepsUntil(EnemyMother::Idle, 20), 0);
}

TEST_F(Mothers, TheKillLungeRepeatsWhileTheLitPlayerStaysInRange) {
    Load();
    PutMother(PlayerPosition() + Vector2D(-0.03f, 0.0f));
    level.Steps(2);
    ASSERT_EQ(State(), EnemyMother::Kill);
    // Both held in place, the player within reach of her lunges.
    const Vector2D held = MotherBody().Position;
    for (int step = 0; step < 120; ++step) {
        // Put back before each step; otherwise her lunge would change the distance to the player
        // that this test holds fixed.
        PutMother(held);
        level.Step();
        ASSERT_EQ(State(), EnemyMother::Kill) << step;
    }
}

TEST_F(Mothers, ActivateLightsTurnsOnEveryLightObject) {
    Load({}, Gridbox(20, 2, Lamp("Lamp", false)));
    ObjectLevel::Call(EnemyMother::kType, "Activate_Lights", level.Get("mother"));
    EXPECT_TRUE(LampLight("LightB").IsTurnedOn());
    // Its ID does not begin with "Light", so it stays off.
    EXPECT_FALSE(LampLight("Lamp").IsTurnedOn());
    EXPECT_EQ(ObjectLevel::Trace(), Trace{"scream2"});
    EXPECT_TRUE(EffectPlaying(kScream2));
}

TEST_F(Mothers, HerScreamWakesInactiveDollsWhoseSquaredDistanceIsBelowDollRange) {
    // Leaves the vecEvents element open; dollAt adds the wake event and closes it. The tag is both
    // the doll's ID and its event, so the trace names the doll that woke. Sight_Range 0 keeps the
    // dolls from seeing the player.
    const std::string doll = Body({1, 1, 1, 0, false, false, 0, 0}) + "<Mesh/><Light/>" + Sound({kEffect0}, {}) +
                             "<EnemyDoll><vecEvents>";
    auto dollAt = [&](int column, const char* tag, bool active) {
        return Gridbox(column, 10,
                       Identifier(tag) + doll + TaggedList("Wake_Events", {tag}) +
                           "</vecEvents><bools><Start_Activated>" + (active ? "true" : "false") +
                           "</Start_Activated></bools><floats><Sight_Range>0</Sight_Range></floats></EnemyDoll>");
    };
    MotherSetup setup;
    setup.screamInterval = 0.25f;
    // Wakes within 0.1: 6 columns (0.0875) yes, 7 (0.102) no.
    Load(setup, dollAt(16, "near", false) + dollAt(17, "far", false) + dollAt(4, "awake", true));
    PlayerInTheDark();
    // Just past the Scream_Interval of 0.25, so one scream has run. Her own event comes first,
    // then that of the doll it wakes.
    level.Steps(16);
    EXPECT_EQ(ObjectLevel::Trace(), (Trace{"scream1", "near"}));
    EXPECT_TRUE(EffectPlaying(kScream1));
    EXPECT_EQ(level.Get("near").GetComponent<EnemyDoll>()->GetMother(), &Mother());
    EXPECT_EQ(level.Get("far").GetComponent<EnemyDoll>()->GetMother(), nullptr);
}

TEST_F(Mothers, AWokenDollSendsHerAfterThePlayerAndCallsHerOffWhenThePlayerHides) {
    const std::string doll = Identifier("doll") + Body({1, 1, 1, 0, false, false, 0, 0}) + "<Mesh/><Light/>" +
                             Sound({kEffect0}, {}) +
                             "<EnemyDoll><floats><Sight_Range>0.3</Sight_Range><Move_Speed>0</Move_Speed>"
                             "</floats></EnemyDoll>";
    Load({}, Gridbox(20, 10, doll));
    EnemyDoll& theDoll = *level.Get("doll").GetComponent<EnemyDoll>();
    PlayerInTheDark();
    level.Step();
    ObjectLevel::Call(EnemyMother::kType, "Activate_Dolls", level.Get("mother"));
    // Ten columns away, beyond the square root of Doll_Range.
    ASSERT_EQ(theDoll.GetMother(), nullptr);
    // The doll was out of reach of the call above, so the test links the two by hand before waking
    // it.
    theDoll.SetMother(Mother());
    theDoll.Activate_Doll();
    // The player in the dark, in the doll's sight.
    const Vector2D dollPosition = level.BodyOf("doll").Position;
    // On the side the doll faces and 0.1 away, within its Sight_Range of 0.3.
    PutPlayer(dollPosition + Vector2D(theDoll.IsFacingLeft() ? -0.1f : 0.1f, 0.0f));
    level.Steps(2);
    ASSERT_EQ(theDoll.GetState(), EnemyDoll::Chasing);
    EXPECT_EQ(State(), EnemyMother::Alert);
    // The same offset as for a sighting, 0.2 - 0.06 = 0.14, on the far side of the player as seen
    // from her.
    EXPECT_FLOAT_EQ(Mother().GetAlertTarget().x,
                    PlayerPosition().x + (PlayerPosition().x > MotherBody().Position.x ? 0.14f : -0.14f));
    SetHidden(true);
    level.Steps(2);
    EXPECT_EQ(theDoll.GetState(), EnemyDoll::Drifting);
    // Called off, she no longer kills on arrival.
    EXPECT_EQ(StepsUntil(EnemyMother::Kill, 300), -1);
}

TEST_F(Mothers, SheWhispersTheFirstSoundToALitPlayerAndAnotherInTheDark) {
    MotherSetup setup;
    setup.whisperInterval = 0.25f;
    Load(setup);
    PutMother(Vector2D(-0.25f, -0.2f));
    level.Steps(16);
    EXPECT_TRUE(ThePlayer().IsLit());
    EXPECT_TRUE(EffectPlaying(kWhisperLit));
    EXPECT_FALSE(EffectPlaying(kWhisperDark));
    // Stops the first whisper, which would otherwise still count as playing in the checks for the
    // dark.
    Silence();
    PlayerInTheDark();
    level.Steps(16);
    EXPECT_FALSE(EffectPlaying(kWhisperLit));
    EXPECT_TRUE(EffectPlaying(kWhisperDark));
}

TEST_F(Mothers, DisabledSheOnlyFlashesRedAndSeesNothing) {
    Load();
    Mother().SetEnemyDisabled(true);
    level.Steps(40);
    EXPECT_EQ(State(), EnemyMother::Idle);
    EXPECT_TRUE(Same(level.Get("mother").GetComponent<MeshC>()->GetMesh().colorOverlay, Vector4(1, 0, 0, 1)));
    // The player stands in this lit lamp, so an enabled mother would have recoloured it.
    EXPECT_TRUE(Same(LampLight("LightA").GetTint(), kLampTint));
    Mother().SetEnemyDisabled(false);
    // Enabled again, she sees the same player within two steps, so being disabled was all that
    // held her back.
    level.Steps(2);
    EXPECT_EQ(State(), EnemyMother::Alert);
}

} // namespace
