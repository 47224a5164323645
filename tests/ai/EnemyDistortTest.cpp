/*
 * Drives one warping enemy through a loaded level and checks what shows from outside: its state,
 * body, mesh, sounds and the tags its events leave. Load turns a DistortSetup into level XML; a
 * test then moves the player, makes a noise or disables the enemy, and steps the level. Time
 * passes only in steps of kStep, so waits are counted in steps and compared with a little slack.
 * Sounds and tags outlast the step that caused them, so tests silence or read them out before the
 * part they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EnemyLevel.h"
#include "ai/EnemyDistort.h"
#include "gameplay/AlertC.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "render/AnimatorC.h"
#include "render/MeshC.h"
#include "support/LogCapture.h"
#include "world/Entity.h"

using namespace ObjectXml;
using namespace EnemyXml;

namespace {

constexpr float kStep = ObjectLevel::kStep;
const Vector4 kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Vector4 kNone(0.0f, 0.0f, 0.0f, 0.0f);

// Effects: 0 and 2 are the cries, 1 the alert; loop 0 is the distortion hum.
const char* const kCry0 = kEffect0;
const char* const kAlertSound = kEffect1;
const char* const kCry1 = kEffect2;
const char* const kHum = kLoop0;

// The defaults hold the enemy still and put turns and cries 100 s away, longer than the tests run,
// so a test switches on just the behaviour it examines.
struct DistortSetup {
    float moveSpeed = 0.0f;
    float moveTime = 100.0f; // no random turn unless a test wants them
    float attackRange = 0.1f;
    float minRange = 0.0f;
    float warpTime = 0.2f;
    float cooldown = 0.3f;
    float cryMin = 100.0f;
    float cryMax = 100.0f;
    float tintAlpha = 1.0f;
    std::vector<int> cries{0, 2};
    // Authored warp lists: each fades the mesh over 0.1 s and records its tag.
    bool warpEvents = true;
};

// std::to_string writes six decimals, so 3 * kStep reaches the level as 0.050000 and finer
// differences are lost.
std::string F(const char* name, float value) {
    return std::string("<") + name + ">" + std::to_string(value) + "</" + name + ">";
}

// The Wait event carries the tag and comes first, so the tag is recorded as the list starts and
// not after the fade. The size attribute is fixed at 2 and must follow if an event is added.
std::string FadeList(const std::string& name, const std::string& tag, float alpha) {
    return "<" + name + " size=\"2\"><Wait><strings><Tag>" + tag + "</Tag></strings></Wait><Change_Tint><vec3ds>" +
           "<End_Tint x=\"1\" y=\"1\" z=\"1\" w=\"" + std::to_string(alpha) + "\"/></vec3ds><floats>" +
           F("Duration", 0.1f) + "</floats></Change_Tint></" + name + ">";
}

// Builds the object's XML. The size of the cry list and its item names follow the vector: {0, 2}
// becomes size 2 with Item0 holding 0 and Item1 holding 2, and an empty vector gives size 0 with
// no items.
std::string DistortXml(const DistortSetup& s) {
    std::string cries = "<Cry_Sounds size=\"" + std::to_string(s.cries.size()) + "\">";
    for (std::size_t i = 0; i < s.cries.size(); ++i) {
        cries += "<Item" + std::to_string(i) + ">" + std::to_string(s.cries[i]) + "</Item" + std::to_string(i) + ">";
    }
    cries += "</Cry_Sounds>";
    // The order of the effects in Sound sets their ids: the alert comes second because
    // Alert_SoundID is 1, and the default cries 0 and 2 stand on either side of it.
    return Identifier("distort") + Body({1, 2, 1, 0, false, false, 0, 0}) +
           "<Mesh><vec3ds><Tint x=\"1\" y=\"1\" z=\"1\" w=\"" + std::to_string(s.tintAlpha) +
           "\"/></vec3ds></Mesh>"
           "<Animator><ints><Columns>2</Columns><Number_Of_Frames>2</Number_Of_Frames><Frame_Time>2</Frame_Time>"
           "</ints><vecints><States size=\"2\"><Item0>0</Item0><Item1>1</Item1></States></vecints></Animator>" +
           Sound({kCry0, kAlertSound, kCry1}, {kHum}) + "<Creator/><AlertC/><EnemyDistort><floats>" +
           F("Move_Speed", s.moveSpeed) + F("Move_Time", s.moveTime) + F("Attack_Range", s.attackRange) +
           F("Min_Range", s.minRange) + F("Warp_Time", s.warpTime) + F("Cooldown_Time", s.cooldown) +
           F("Cry_Interval_Min", s.cryMin) + F("Cry_Interval_Max", s.cryMax) + F("Disable_Duration", 0.24f) +
           "</floats><ints><Alert_SoundID>1</Alert_SoundID></ints><vecints>" + cries + "</vecints><vecEvents>" +
           (s.warpEvents ? FadeList("Warp_Out", "out", 0.0f) + FadeList("Warp_In", "in", 1.0f) : "") +
           "</vecEvents></EnemyDistort>";
}

// The warping enemy at column 20, row 10; the player far away from it unless a test moves it.
class Distorts : public EnemyLevel {
protected:
    void Load(const DistortSetup& setup = {}, const std::string& more = "") {
        // The layer pair 0 and 3 is what the collision cases rely on: bodies on these two layers
        // pass through each other.
        level.Load(Level(Gridbox(20, 10, DistortXml(setup)) + Gridbox(20, 18, Player()) + Gridbox(2, 2, Cover()) + more,
                         {{0, 3}}));
        // Moved away before the first step, so the enemy cannot notice the player while a test is
        // still setting up; the trace is then read out to drop the tags of loading.
        PutPlayerAway();
        ObjectLevel::Trace();
    }
    void PutPlayerAway() const { PutPlayer(Vector2D(X() + 3.0f, Body().Position.y + 3.0f)); }

    EnemyDistort& Enemy() const { return *level.Get("distort").GetComponent<EnemyDistort>(); }
    RigidBodyC& Body() const { return level.BodyOf("distort"); }
    MeshC& Sprite() const { return *level.Get("distort").GetComponent<MeshC>(); }
    float X() const { return Body().Position.x; }
    float Alpha() const { return Sprite().GetMesh().tint.w; }
    int State() const { return Enemy().CurrentState(); }
    // The player dx from the enemy, on its row.
    void PlacePlayer(float dx) const { PutPlayer(Vector2D(X() + dx, Body().Position.y)); }

    // Steps until the condition holds (checked after each step); the count, or -1 after `limit`.
    int StepsUntil(const std::function<bool()>& condition, int limit = 600) {
        // A condition that already holds still costs one step and returns 1. With 60 steps to the
        // second, the default limit is 10 s.
        for (int steps = 1; steps <= limit; ++steps) {
            level.Step();
            if (condition()) {
                return steps;
            }
        }
        return -1;
    }
    int StepsUntilState(int state, int limit = 600) {
        return StepsUntil([this, state] { return State() == state; }, limit);
    }
};

// Compares without tolerance, as the overlay is expected to jump between two fixed colours and not
// to blend.
bool Same(const Vector4& a, const Vector4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

TEST_F(Distorts, DriftsAtItsSpeedAndTurnsNowAndThenAtRandom) {
    DistortSetup setup;
    setup.moveSpeed = 0.1f;
    // The turn timer runs out every third step, which gives 600 / 3 = 200 chances to turn.
    setup.moveTime = 3 * kStep;
    Load(setup);
    EXPECT_TRUE(LoopPlaying(kHum));
    int turns = 0;
    bool left = Enemy().IsMovingLeft();
    float x = X();
    for (int step = 0; step < 600; ++step) {
        level.Step();
        ASSERT_EQ(State(), EnemyDistort::Wander);
        const float moved = X() - x;
        x = X();
        EXPECT_NEAR(std::fabs(moved), setup.moveSpeed * kStep, 1e-6f) << step;
        // The drift is set before the turn timer is ticked.
        EXPECT_EQ(moved < 0.0f, left) << step;
        // A turn made in this step shows in the flag at once but in the motion only at the next
        // step, so left is refreshed after the comparison above.
        turns += Enemy().IsMovingLeft() != left ? 1 : 0;
        left = Enemy().IsMovingLeft();
    }
    // 200 draws with one chance in six each.
    EXPECT_GT(turns, 15);
    // The mean is 200 / 6, about 33 turns, with a standard deviation of about 5.3, so both bounds
    // lie more than three deviations away and a chance failure is rare.
    EXPECT_LT(turns, 55);
}

// The id carries the column, so two walls in one level stay distinct and BodyOf("wall17") finds
// the left one.
std::string Wall(int column, bool blocking = true, int layer = 0) {
    return Gridbox(column, 10, Identifier("wall" + std::to_string(column)) +
                                   ObjectXml::Body({1, 4, 0, layer, false, blocking}));
}

TEST_F(Distorts, ABlockingBodyItMayCollideWithTurnsItAway) {
    struct Case {
        const char* name;
        bool blocking;
        int layer;
        bool turns;
    };
    // The enemy drifts right into the body; layers 0 and 3 do not collide.
    const Case cases[] = {
        {"wall", true, 0, true},
        {"trigger", false, 0, false},
        {"wall of a layer it passes through", true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DistortSetup setup;
        setup.moveSpeed = 0.1f;
        Load(setup, Wall(22, c.blocking, c.layer));
        // The cases mean something only if the drift starts towards the body, which stands two
        // columns to the right.
        ASSERT_FALSE(Enemy().IsMovingLeft());
        // Half a second at 0.1 units a second makes 0.05 units of drift. The run is kept short
        // because a second turn would set the flag back and look like no turn.
        level.Steps(30);
        EXPECT_EQ(Enemy().IsMovingLeft(), c.turns);
    }
}

TEST_F(Distorts, BetweenTwoWallsItDriftsBackAndForth) {
    DistortSetup setup;
    setup.moveSpeed = 0.1f;
    Load(setup, Wall(17) + Wall(23));
    // The wall positions serve as outer bounds: an enemy beyond one of them has passed through the
    // wall.
    const float leftWall = level.BodyOf("wall17").Position.x;
    const float rightWall = level.BodyOf("wall23").Position.x;
    int turns = 0;
    bool left = Enemy().IsMovingLeft();
    for (int step = 0; step < 240; ++step) {
        level.Step();
        EXPECT_GT(X(), leftWall);
        EXPECT_LT(X(), rightWall);
        turns += Enemy().IsMovingLeft() != left ? 1 : 0;
        left = Enemy().IsMovingLeft();
    }
    // 0.4 world units of drift between walls 0.07 apart.
    EXPECT_GE(turns, 4);
}

TEST_F(Distorts, AVisiblePlayerRightAtItRaisesAnAlertThenADashWithAfterimages) {
    DistortSetup setup;
    setup.moveSpeed = 0.1f;
    Load(setup);
    level.Step();
    SilenceEffects();
    PlacePlayer(-0.05f);
    level.Step();
    ASSERT_EQ(State(), EnemyDistort::Alerted);
    EXPECT_TRUE(EffectPlaying(kAlertSound));
    EXPECT_TRUE(Enemy().IsMovingLeft());
    EXPECT_FALSE(ThePlayer().IsDead());
    // With the player gone, the rest of the cycle has to run on its own timers: 0.5 s of alert,
    // 0.5 s of dash and 1 s of waiting.
    PutPlayerAway();

    const int toDash = StepsUntilState(EnemyDistort::Attack);
    // 0.5 s is 30 steps; the slack of 1.5 steps covers the step in which the timer runs out and
    // the one that acts on it.
    EXPECT_NEAR(toDash * kStep, 0.5f, 1.5f * kStep);
    const std::size_t imagesBefore = Sprite().AfterimageCount();
    const int dash = StepsUntil([this] { return State() != EnemyDistort::Attack; });
    EXPECT_EQ(State(), EnemyDistort::AttackWait);
    EXPECT_NEAR(dash * kStep, 0.5f, 1.5f * kStep);
    // The dash velocity is still on the body as the wait begins; negative is left, the side where
    // the player stood.
    EXPECT_NEAR(Body().Velocity.x, -0.3f, 1e-6f);
    // An afterimage each 0.1 s of the dash.
    EXPECT_NEAR(static_cast<float>(Sprite().AfterimageCount() - imagesBefore), 4.0f, 1.0f);

    const int waited = StepsUntilState(EnemyDistort::Wander);
    EXPECT_NEAR(waited * kStep, 1.0f, 1.5f * kStep);
    // The wait takes about 60 steps, longer than those 40 updates, so even the last image has
    // gone.
    EXPECT_EQ(Sprite().AfterimageCount(), 0u) << "each fades out over 40 updates";
    // The wait's end only changes the state; the drift speed is read after Wander has had a step
    // of its own. Its sign is left open.
    level.Step();
    EXPECT_NEAR(std::fabs(Body().Velocity.x), 0.1f, 1e-6f);
}

TEST_F(Distorts, TheAlertNeedsAFullyVisibleEnemyAndAVisiblePlayerStrictlyInRange) {
    struct Case {
        const char* name;
        float dx;
        bool hidden;
        bool dead;
        bool alerted;
    };
    // The default range is 0.1, so 0.099 lies just inside, while a distance equal to the range
    // counts as outside.
    const Case cases[] = {
        {"inside on the right", 0.099f, false, false, true},
        {"at the range", 0.1f, false, false, false},
        {"hidden", 0.05f, true, false, false},
        {"dead", 0.05f, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        SetPlayerHiddenOrDead(c.hidden, c.dead);
        level.Step();
        PlacePlayer(c.dx);
        level.Steps(2);
        EXPECT_EQ(State() == EnemyDistort::Alerted, c.alerted);
        if (c.alerted) {
            // The player stands to the right, so the alerted enemy must face right.
            EXPECT_FALSE(Enemy().IsMovingLeft());
        }
    }
}

TEST_F(Distorts, ANoiseWarpsItOutOverToTheNoiseAndBackIn) {
    Load();
    level.Steps(2);
    const float y = Body().Position.y;
    // The noise lies 0.2 to the side and 0.3 off in height; the target takes the x and keeps the
    // enemy's own y.
    const Vector2D noise(X() + 0.2f, y + 0.3f);
    // Attract acts at once: the state, the hum, the target and the first tag are all checked
    // before another step runs.
    Enemy().Attract(noise);
    EXPECT_EQ(State(), EnemyDistort::WarpOut);
    EXPECT_FALSE(LoopPlaying(kHum));
    EXPECT_FLOAT_EQ(Enemy().WarpTarget().x, noise.x);
    EXPECT_FLOAT_EQ(Enemy().WarpTarget().y, y);
    EXPECT_EQ(ObjectLevel::Trace(), std::vector<std::string>{"out"});

    const int toJump = StepsUntilState(EnemyDistort::WarpIn);
    ASSERT_GT(toJump, 0);
    EXPECT_GE(toJump * kStep, 0.2f);
    EXPECT_FLOAT_EQ(X(), noise.x);
    EXPECT_FLOAT_EQ(Body().Position.y, y);
    EXPECT_EQ(ObjectLevel::Trace(), std::vector<std::string>{"in"});
    // The 0.1 s fade out ended within the 0.2 s warp time and the fade in has only begun, so the
    // mesh is still faint just after the jump.
    EXPECT_LT(Alpha(), 0.5f);

    ASSERT_GT(StepsUntilState(EnemyDistort::Wander), 0);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(LoopPlaying(kHum));
    EXPECT_EQ(level.Get("distort").GetComponent<AnimatorC>()->GetCurrentState(), 0);
}

TEST_F(Distorts, ANoiseIsIgnoredNearerThanMinRangeWhileFadedOrWhileItsEventsRun) {
    DistortSetup setup;
    setup.minRange = 0.1f;
    Load(setup);
    level.Step();
    Enemy().Attract(Vector2D(X() - 0.099f, 0.0f));
    EXPECT_EQ(State(), EnemyDistort::Wander);

    Enemy().Attract(Vector2D(X() - 0.11f, 0.0f));
    ASSERT_EQ(State(), EnemyDistort::WarpOut);
    // Its Warp_Out events fade it: a second noise finds it busy, then faded.
    const Vector2D first = Enemy().WarpTarget();
    // At 0.5 this noise is well beyond the minimum range, so distance cannot be why it is refused.
    Enemy().Attract(Vector2D(X() + 0.5f, 0.0f));
    EXPECT_FLOAT_EQ(Enemy().WarpTarget().x, first.x);
    // The events end after about 0.1 s, before the warp time of 0.2 s is over, so the third noise
    // finds no events running but a mesh that is still faded.
    ASSERT_GT(StepsUntil([this] { return !level.Get("distort").HasEvents(); }), 0);
    ASSERT_LT(Alpha(), 1.0f);
    Enemy().Attract(Vector2D(X() + 0.5f, 0.0f));
    EXPECT_FLOAT_EQ(Enemy().WarpTarget().x, first.x);
}

TEST_F(Distorts, ANoiseDuringADashWarpsAtOnce) {
    Load();
    level.Step();
    PlacePlayer(0.05f);
    level.Step();
    ASSERT_EQ(State(), EnemyDistort::Alerted);
    PutPlayerAway();
    ASSERT_GT(StepsUntilState(EnemyDistort::Attack), 0);
    // No step runs between the noise and the check: the dash is dropped inside Attract, without
    // waiting for its 0.5 s to end.
    Enemy().Attract(Vector2D(X() - 0.3f, 0.0f));
    EXPECT_EQ(State(), EnemyDistort::WarpOut);
}

TEST_F(Distorts, TouchingKillsAVisiblePlayerWhileTheEnemyIsAtLeastHalfVisible) {
    struct Case {
        const char* name;
        float alpha;
        bool hidden;
        bool disabled;
        bool kills;
    };
    // The limit of 0.5 itself still kills, and 0.49 does not.
    const Case cases[] = {
        {"opaque", 1.0f, false, false, true},  {"half visible", 0.5f, false, false, true},
        {"fainter", 0.49f, false, false, false}, {"hidden player", 1.0f, true, false, false},
        {"disabled enemy", 1.0f, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DistortSetup setup;
        // Without fade events and with a 100 s warp, the enemy stays in WarpOut and nothing
        // overwrites the alpha set below during the two steps.
        setup.warpEvents = false;
        setup.warpTime = 100.0f;
        Load(setup);
        SetHidden(c.hidden);
        level.Step();
        // Warping out keeps the alpha the test gives it (wandering sets it to 1).
        Enemy().Attract(Vector2D(X() + 0.5f, 0.0f));
        ASSERT_EQ(State(), EnemyDistort::WarpOut);
        Sprite().GetMesh().tint.w = c.alpha;
        Enemy().SetEnemyDisabled(c.disabled);
        PlacePlayer(0.0f);
        level.Steps(2);
        EXPECT_EQ(ThePlayer().IsDead(), c.kills);
    }
}

TEST_F(Distorts, DisabledItOnlyFlashesWhiteWhileItsOneShotTimersRunOn) {
    DistortSetup setup;
    setup.moveSpeed = 0.1f;
    Load(setup);
    level.Step();
    PlacePlayer(0.05f);
    level.Step();
    ASSERT_EQ(State(), EnemyDistort::Alerted);
    PutPlayerAway();
    // Disabled while Alerted, with the 0.5 s alert delay still running, so that the delay ends
    // halfway through the 60 steps below.
    Enemy().SetEnemyDisabled(true);
    const Vector2D velocity = Body().Velocity;
    // The flash clock restarts from zero: 14 steps make 0.233 s and 15 make 0.25 s, past 0.24. If
    // the spare 0.01 s were kept, the second switch would come at step 29 instead of 30.
    std::vector<int> switches;
    for (int step = 1; step <= 60; ++step) {
        const Vector4 before = Sprite().GetMesh().colorOverlay;
        level.Step();
        if (!Same(before, Sprite().GetMesh().colorOverlay)) {
            switches.push_back(step);
            // The size is odd after the first, third and later odd switches, which turn the white
            // on; the even ones take it off.
            EXPECT_TRUE(Same(Sprite().GetMesh().colorOverlay, switches.size() % 2 == 1 ? kWhite : kNone));
        }
    }
    // A switch once the clock exceeds 0.24 s: every 15 steps.
    EXPECT_EQ(switches, (std::vector<int>{15, 30, 45, 60}));
    // The alert delay ran out: the dash state is entered but does not run.
    EXPECT_EQ(State(), EnemyDistort::Attack);
    EXPECT_EQ(Sprite().AfterimageCount(), 0u);
    EXPECT_FLOAT_EQ(Body().Velocity.x, velocity.x);

    // Enabled again, the dash that was entered but held back starts at the next step, to the
    // right, where the player had been.
    Enemy().SetEnemyDisabled(false);
    level.Step();
    EXPECT_NEAR(Body().Velocity.x, 0.3f, 1e-6f);
    // One step is too short for the first afterimage, which needs 0.1 s of dash.
    EXPECT_EQ(Sprite().AfterimageCount(), 0u);
}

TEST_F(Distorts, CriesAtRandomIntervalsWithinItsBounds) {
    DistortSetup setup;
    setup.cryMin = 0.1f;
    setup.cryMax = 0.3f;
    Load(setup);
    // The first interval is already drawn when the level has loaded; later ones are read after
    // each cry.
    std::vector<float> intervals{Enemy().CryInterval()};
    int cries = 0;
    int sinceCry = 0;
    for (int step = 0; step < 1200; ++step) {
        // Silenced before every step of the loop, so a playing cry must have started in that very
        // step.
        SilenceEffects();
        level.Step();
        ++sinceCry;
        if (EffectPlaying(kCry0) || EffectPlaying(kCry1)) {
            ++cries;
            // Armed at the Wander step after the last cry, fired when the interval has passed.
            EXPECT_GE(sinceCry * kStep + 1e-4f, intervals.back());
            EXPECT_LE(sinceCry * kStep, intervals.back() + 2.5f * kStep);
            sinceCry = 0;
            // The next interval is drawn in the step after a cry, so that step has to run before
            // CryInterval is read, and it counts as the first of the new wait.
            level.Step();
            intervals.push_back(Enemy().CryInterval());
            sinceCry = 1;
        }
    }
    EXPECT_GT(cries, 20);
    for (float interval : intervals) {
        EXPECT_GE(interval, 0.1f);
        EXPECT_LE(interval, 0.3f);
    }
    // Each cry draws anew: spread over the bounds, not one value.
    std::sort(intervals.begin(), intervals.end());
    // An even spread over 0.1 to 0.3 has its quartiles near 0.15 and 0.25; the limits of 0.18 and
    // 0.22 leave room for chance.
    EXPECT_LT(intervals[intervals.size() / 4], 0.18f);
    EXPECT_GT(intervals[intervals.size() * 3 / 4], 0.22f);
    // std::unique drops only neighbouring duplicates, so it needs the sorted order. It comes last
    // because it leaves the tail of the vector unspecified.
    EXPECT_GT(std::unique(intervals.begin(), intervals.end()) - intervals.begin(), 20);
}

TEST_F(Distorts, CryListsOfNoneOrOneEntry) {
    {
        SCOPED_TRACE("none: logged at every cry");
        DistortSetup setup;
        // With both bounds at 0 a cry is due at every step, so ten steps give about ten messages.
        setup.cryMin = 0.0f;
        setup.cryMax = 0.0f;
        setup.cries = {};
        LogCapture log;
        Load(setup);
        level.Steps(10);
        EXPECT_GE(log.CountContaining("SYSTEM:: NO CRY SOUND IN THE VECTOR!"), 9);
    }
    {
        SCOPED_TRACE("one: always that one");
        DistortSetup setup;
        setup.cryMin = 0.0f;
        setup.cryMax = 0.0f;
        // The entry is an effect id and not a position in the cry list: 2 selects kCry1 although
        // the list has one item.
        setup.cries = {2};
        Load(setup);
        for (int step = 0; step < 20; ++step) {
            SilenceEffects();
            level.Step();
            EXPECT_TRUE(EffectPlaying(kCry1)) << step;
            EXPECT_FALSE(EffectPlaying(kCry0)) << step;
        }
    }
}

TEST_F(Distorts, WarpToPositionMovesItToTheWarpTarget) {
    Load();
    level.Step();
    Enemy().Attract(Vector2D(X() + 0.4f, 0.0f));
    const Vector2D target = Enemy().WarpTarget();
    // The call moves the body at once, without a step and before the warp time has run.
    ObjectLevel::Call(ComponentTypes::EnemyDistort, "Warp_To_Position", level.Get("distort"));
    EXPECT_FLOAT_EQ(X(), target.x);
    EXPECT_FLOAT_EQ(Body().Position.y, target.y);
}

} // namespace
