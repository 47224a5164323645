/*
 * Drives one doll through a loaded level and checks its states, its motion, its loops and calls,
 * and the tags of its events. Load turns a DollSetup into level XML and silences what an earlier
 * level left playing; a test then places the player, a wall or the hiding flag and steps the
 * level. The tests read which way the doll faces instead of assuming it, so positions and
 * velocities are given relative to Ahead. Timed checks stop a step short of a limit and a step or
 * two past it, since summed float steps may miss it slightly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EnemyLevel.h"
#include "ai/EnemyDoll.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "render/LightC.h"
#include "render/MeshC.h"
#include "world/Entity.h"

using namespace ObjectXml;
using namespace EnemyXml;

namespace {

using Trace = std::vector<std::string>;

constexpr float kStep = ObjectLevel::kStep;
const Vector4 kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Vector4 kNone(0.0f, 0.0f, 0.0f, 0.0f);

// By default the doll stays in place and turns, pauses and dormancy are 100 s off, so only what a
// test sets can happen.
struct DollSetup {
    float moveSpeed = 0.0f;
    float followSpeed = 3.0f;
    // 0.125 is a power of two, exact in a float and in the six decimals of the XML, which lets a
    // test place the player at exactly the range.
    float sightRange = 0.125f;
    float patrolRange = 100.0f;
    float minStop = 100.0f;
    float maxStop = 100.0f;
    float minWait = 0.5f;
    float maxWait = 0.5f;
    float deactivateTime = 100.0f;
    float followInterval = 0.5f;
    float tintAlpha = 1.0f;
    bool startActivated = true;
};

// Loop 0 is the chase sound and loop 1 the idle one. The two event lists only leave the tags "hug"
// and "dormant", so the trace tells which list ran and how often.
std::string DollXml(const DollSetup& s) {
    return Identifier("doll") + Body({1, 1, 1, 0, false, false, 0, 0}) +
           "<Mesh><vec3ds><Tint x=\"1\" y=\"1\" z=\"1\" w=\"" + std::to_string(s.tintAlpha) + "\"/></vec3ds></Mesh>" +
           Sound({kEffect0}, {kLoop0, kLoop1}) + "<Light/>" + "<EnemyDoll><floats>" +
           Float("Move_Speed", s.moveSpeed) + Float("Follow_Speed", s.followSpeed) +
           Float("Sight_Range", s.sightRange) + Float("Patrol_Range", s.patrolRange) + Float("Min_Stop", s.minStop) +
           Float("Max_Stop", s.maxStop) + Float("Min_Wait", s.minWait) + Float("Max_Wait", s.maxWait) +
           Float("Deactivate_Time", s.deactivateTime) +
           Float("Follow_Interval", s.followInterval) + "</floats><bools><Start_Activated>" +
           (s.startActivated ? "true" : "false") +
           "</Start_Activated></bools><ints><Chase_Sound_ID>0</Chase_Sound_ID><Idle_Sound_ID>1</Idle_Sound_ID>"
           "</ints><vecEvents>" +
           TaggedList("Hug_Events", {"hug"}) + TaggedList("Death_Events", {"dormant"}) + "</vecEvents></EnemyDoll>";
}

// The doll at column 20, row 10; the player 18 columns away, out of sight, unless a test moves it.
class Dolls : public EnemyLevel {
protected:
    void Load(const DollSetup& setup = {}, const std::string& more = "") {
        // Several tests load again for each case, and a loop still playing from the last case
        // would be taken for the new doll's.
        Silence();
        level.Load(Level(Gridbox(20, 10, DollXml(setup)) + Gridbox(38, 18, Player()) + Gridbox(0, 0, Cover()) + more));
        ObjectLevel::Trace();
    }

    EnemyDoll& Doll() const { return *level.Get("doll").GetComponent<EnemyDoll>(); }
    RigidBodyC& DollBody() const { return level.BodyOf("doll"); }
    // +1 when the doll faces right, -1 when it faces left.
    float Ahead() const { return Doll().IsFacingLeft() ? -1.0f : 1.0f; }
    // The doll at x = 0 of its row, the player dx from it (ahead when dx > 0).
    void PlaceAhead(float dx) {
        // With the doll at x = 0 the distance is dx itself, free of rounding from a sum, as the
        // case at exactly the sight range needs.
        DollBody().SetPosition(Vector2D(0.0f, DollBody().Position.y));
        PutPlayer(Vector2D(Ahead() * dx, DollBody().Position.y));
    }
    Vector4 Overlay() const { return level.Get("doll").GetComponent<MeshC>()->GetMesh().colorOverlay; }
};

// Exact on purpose: the overlay switches between two fixed colours.
bool Same(const Vector4& a, const Vector4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

TEST_F(Dolls, StaysDormantUntilActivatedThenDriftsWithTheBob) {
    DollSetup setup;
    setup.startActivated = false;
    setup.moveSpeed = 2.0f;
    Load(setup);
    const Vector2D start = DollBody().Position;
    level.Steps(10);
    EXPECT_FALSE(Doll().IsActive());
    EXPECT_EQ(DollBody().Position.x, start.x);
    EXPECT_EQ(DollBody().Position.y, start.y);

    ObjectLevel::Call(EnemyDoll::kType, "Activate_Doll", level.Get("doll"));
    EXPECT_EQ(Doll().GetState(), EnemyDoll::Drifting);
    float phase = 0.0f;
    for (int step = 0; step < 5; ++step) {
        level.Step();
        // The phase grows per step and not per second, and before it is used: the first step gives
        // sin(0.2) / 15, about 0.0132.
        phase += 0.2f;
        // The velocity is the speed already multiplied by the step: 2 / 60, about 0.033.
        EXPECT_FLOAT_EQ(DollBody().Velocity.x, Ahead() * 2.0f * kStep);
        EXPECT_FLOAT_EQ(DollBody().Velocity.y, std::sin(phase) / 15.0f);
    }
    EXPECT_EQ(DollBody().Position.x > start.x, !Doll().IsFacingLeft());
}

TEST_F(Dolls, TurnsEveryPatrolRangeSecondsWithItsMeshAndLight) {
    DollSetup setup;
    // Despite its name a time in seconds: the doll turns each time 0.5 s have passed.
    setup.patrolRange = 0.5f;
    setup.moveSpeed = 1.0f;
    Load(setup);
    const bool first = Doll().IsFacingLeft();
    EXPECT_EQ(level.Get("doll").GetComponent<MeshC>()->IsFacingLeft(), first);
    // 29 steps make 0.483 s, just short of the turn; the two further steps make 0.517 s. Step 30
    // is not checked, as rounding decides on which side of 0.5 s it falls.
    level.Steps(29);
    EXPECT_EQ(Doll().IsFacingLeft(), first);
    level.Steps(2);
    EXPECT_EQ(Doll().IsFacingLeft(), !first);
    EXPECT_EQ(level.Get("doll").GetComponent<MeshC>()->IsFacingLeft(), !first);
    // The turn changes the facing first; the velocity follows with the next drifting step.
    level.Step();
    EXPECT_FLOAT_EQ(DollBody().Velocity.x, (first ? 1.0f : -1.0f) * kStep);
    // 62 steps in all, 1.03 s: past the second turn and well before the third.
    level.Steps(30);
    EXPECT_EQ(Doll().IsFacingLeft(), first);
}

TEST_F(Dolls, SpellsAndPausesAlternateWithinTheirBoundsAndPausesKeepTheVelocity) {
    DollSetup setup;
    setup.moveSpeed = 1.0f;
    // The Stop pair bounds the drifting spells and the Wait pair the pauses.
    setup.minStop = 0.5f;
    setup.maxStop = 1.0f;
    setup.minWait = 0.25f;
    setup.maxWait = 0.75f;
    // With no sight range the doll cannot start a chase by seeing the player, which would break
    // the alternation.
    setup.sightRange = 0.0f;
    Load(setup);
    int state = Doll().GetState();
    int run = 0;
    int changes = 0;
    for (int step = 0; step < 600; ++step) {
        const float before = DollBody().Velocity.x;
        level.Step();
        ++run;
        // Compares only steps that begin and end in a pause, leaving out the step in which the
        // state changes.
        if (Doll().GetState() == EnemyDoll::Pausing && state == EnemyDoll::Pausing) {
            // No damping on this body: the velocity of the last drifting step stays.
            EXPECT_EQ(DollBody().Velocity.x, before);
        }
        if (Doll().GetState() != state) {
            const float seconds = run * kStep;
            if (state == EnemyDoll::Drifting) {
                EXPECT_EQ(Doll().GetState(), EnemyDoll::Pausing);
                // The first spell starts with the first step, the later ones a step after the pause.
                EXPECT_GE(seconds, 0.5f - kStep / 2) << "spell " << changes;
                // The bounds allow half a step below for rounding and two steps above for the late
                // start and the step that notices the end.
                EXPECT_LE(seconds, 1.0f + 2 * kStep) << "spell " << changes;
            } else {
                EXPECT_EQ(state, EnemyDoll::Pausing);
                EXPECT_EQ(Doll().GetState(), EnemyDoll::Drifting);
                EXPECT_GE(seconds, 0.25f - kStep / 2) << "pause " << changes;
                EXPECT_LE(seconds, 0.75f + 2 * kStep) << "pause " << changes;
            }
            state = Doll().GetState();
            run = 0;
            ++changes;
        }
    }
    // The longest spell and pause together take 1.75 s, so the 10 s run holds at least five pairs;
    // six changes is a loose bound.
    EXPECT_GE(changes, 6);
}

TEST_F(Dolls, SeesOnlyAPlayerAheadStrictlyWithinSightRange) {
    struct Case {
        const char* name;
        float dx;
        bool seen;
    };
    // The last case is near enough by distance, so only the facing keeps the player unseen.
    const Case cases[] = {
        {"ahead within range", 0.1f, true},
        {"ahead at exactly the range", 0.125f, false},
        {"ahead beyond range", 0.25f, false},
        {"behind within range", -0.0625f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        level.Step();
        PlaceAhead(c.dx);
        level.Step();
        EXPECT_EQ(Doll().GetState() == EnemyDoll::Chasing, c.seen);
        EXPECT_EQ(ObjectLevel::Trace(), c.seen ? Trace{"hug"} : Trace{});
        // Sight also starts the chase loop, unlike a touch.
        EXPECT_EQ(LoopPlaying(kLoop0), c.seen);
    }
}

TEST_F(Dolls, NeverSeesAHiddenPlayer) {
    Load();
    SetHidden(true);
    level.Step();
    ASSERT_TRUE(ThePlayer().IsHidden());
    PlaceAhead(0.1f);
    level.Steps(5);
    // Checked again after the move, because the result proves nothing if the player has come out
    // of hiding.
    EXPECT_TRUE(ThePlayer().IsHidden());
    EXPECT_EQ(Doll().GetState(), EnemyDoll::Drifting);
    EXPECT_EQ(ObjectLevel::Trace(), Trace{});
}

TEST_F(Dolls, GivesUpTheChaseWhenThePlayerHidesAndCanChaseAgain) {
    Load();
    level.Step();
    PlaceAhead(0.1f);
    level.Steps(2);
    ASSERT_EQ(Doll().GetState(), EnemyDoll::Chasing);
    ASSERT_TRUE(LoopPlaying(kLoop0));
    SetHidden(true);
    level.Steps(2);
    EXPECT_EQ(Doll().GetState(), EnemyDoll::Drifting);
    EXPECT_TRUE(LoopPlaying(kLoop1));
    EXPECT_FALSE(LoopPlaying(kLoop0));
    // The calls stopped with the chase.
    SilenceEffects();
    // 40 steps are 0.67 s, longer than the 0.5 s between calls, so a call timer that outlived the
    // chase would be heard.
    level.Steps(40);
    EXPECT_FALSE(EffectPlaying(kEffect0));

    ObjectLevel::Trace();
    SetHidden(false);
    // Placed anew relative to the doll's present facing. The hug tag and the call must both come
    // again, as in a first chase.
    PlaceAhead(0.1f);
    level.Steps(3);
    EXPECT_EQ(Doll().GetState(), EnemyDoll::Chasing);
    EXPECT_EQ(ObjectLevel::Trace(), Trace{"hug"});
    EXPECT_TRUE(EffectPlaying(kEffect0));
}

TEST_F(Dolls, ChaseFollowsAFarPlayerAndCallsAtEachInterval) {
    Load();
    level.Step();
    PlaceAhead(0.1f);
    level.Step();
    ASSERT_EQ(Doll().GetState(), EnemyDoll::Chasing);
    SilenceEffects();
    // The first chasing step plays the call.
    level.Step();
    EXPECT_TRUE(EffectPlaying(kEffect0));
    SilenceEffects();

    // The player now behind the doll and farther than the sight range: the doll turns and follows.
    const bool faced = Doll().IsFacingLeft();
    const float x = DollBody().Position.x;
    // 0.5 behind is well beyond the sight range of 0.125: once the chase runs, neither distance
    // nor facing ends it.
    PutPlayer(Vector2D(x - Ahead() * 0.5f, DollBody().Position.y));
    level.Step();
    EXPECT_EQ(Doll().IsFacingLeft(), !faced);
    EXPECT_EQ(level.Get("doll").GetComponent<MeshC>()->IsFacingLeft(), !faced);
    // Ahead is read after the turn, so the expected velocity points at the player: 3 / 60 = 0.05
    // in size.
    EXPECT_FLOAT_EQ(DollBody().Velocity.x, Ahead() * 3.0f * kStep);
    // With the step above, 29 steps have passed since the last call, 0.483 s; two more make 0.517
    // s, past the interval of 0.5 s.
    level.Steps(28);
    EXPECT_FALSE(EffectPlaying(kEffect0));
    level.Steps(2);
    EXPECT_TRUE(EffectPlaying(kEffect0));

    // Within the sight range the velocity is left as it was.
    DollBody().SetVelocity(Vector2D(0.5f, 0.0f));
    PutPlayer(Vector2D(DollBody().Position.x + Ahead() * 0.0625f, DollBody().Position.y));
    level.Step();
    EXPECT_FLOAT_EQ(DollBody().Velocity.x, 0.5f);
}

TEST_F(Dolls, TouchStartsAChaseWithoutSwitchingTheLoopsUnlessTheMeshIsFaded) {
    for (float alpha : {1.0f, 0.5f}) {
        SCOPED_TRACE(alpha);
        DollSetup setup;
        setup.tintAlpha = alpha;
        // A sight range of 0 rules out seeing, so a chase can come only from the contact.
        setup.sightRange = 0.0f;
        Load(setup);
        PutPlayer(DollBody().Position);
        level.Steps(3);
        EXPECT_EQ(Doll().GetState() == EnemyDoll::Chasing, alpha == 1.0f);
        EXPECT_EQ(ObjectLevel::Trace(), alpha == 1.0f ? Trace{"hug"} : Trace{});
        EXPECT_FALSE(LoopPlaying(kLoop0));
        EXPECT_FALSE(LoopPlaying(kLoop1));
    }
}

TEST_F(Dolls, AHiddenPlayerTouchingItStartsNothingAndBlocksTheWallTest) {
    DollSetup setup;
    setup.sightRange = 0.0f;
    Load(setup, Gridbox(30, 10, Identifier("Wall") + Body({1, 1, 1, 0, false, false, 0, 0})));
    const bool first = Doll().IsFacingLeft();
    // Player, cover and wall all touch the doll, the wall ahead of it.
    SetHidden(true);
    level.Step();
    // The step lets the hiding take effect, and only then is the player moved onto the doll.
    ASSERT_TRUE(ThePlayer().IsHidden());
    PutPlayer(DollBody().Position);
    level.BodyOf("Wall").SetPosition(DollBody().Position + Vector2D(Ahead() * 0.005f, 0.0f));
    level.Steps(3);
    EXPECT_EQ(Doll().GetState(), EnemyDoll::Drifting);
    EXPECT_EQ(ObjectLevel::Trace(), Trace{});
}

TEST_F(Dolls, TurnsAtAWallOrExitAheadOnly) {
    struct Case {
        const char* id;
        float side; // +1 ahead, -1 behind
        bool turns;
    };
    // The id must match in full and in case: "Walls" and "wall" turn nothing.
    const Case cases[] = {
        {"Wall", 1.0f, true},   {"Exit", 1.0f, true},  {"Wall", -1.0f, false},
        {"Walls", 1.0f, false}, {"wall", 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.side > 0 ? " ahead" : " behind"));
        Load({}, Gridbox(30, 10, Identifier(c.id) + Body({1, 1, 1, 0, false, false, 0, 0})));
        const bool first = Doll().IsFacingLeft();
        RigidBodyC& wall = level.BodyOf(c.id);
        // An offset of 0.005 keeps the bodies in contact, and its sign alone puts the wall ahead
        // or behind.
        wall.SetPosition(DollBody().Position + Vector2D(c.side * Ahead() * 0.005f, 0.0f));
        level.Steps(5);
        // After a turn the wall lies behind the doll, which by the third case turns nothing, so
        // five steps still give a single turn.
        EXPECT_EQ(Doll().IsFacingLeft(), c.turns ? !first : first);
    }
}

TEST_F(Dolls, GoesDormantAfterItsTimeEvenMidChaseBackAtItsBaseHeight) {
    DollSetup setup;
    setup.deactivateTime = 1.0f;
    setup.moveSpeed = 1.0f;
    Load(setup);
    // Taken before the first step, while the bob has not yet moved the doll off its height.
    const float base = DollBody().Position.y;
    level.Steps(30);
    PlaceAhead(0.1f);
    level.Step();
    ASSERT_EQ(Doll().GetState(), EnemyDoll::Chasing);
    // Drops the hug tag of the chase, so the trace below holds only what dormancy adds.
    ObjectLevel::Trace();
    // 30 + 1 + 29 = 60 steps, the full second but not yet past it; the next two steps bring the
    // change.
    level.Steps(29);
    EXPECT_EQ(Doll().GetState(), EnemyDoll::Chasing);
    level.Steps(2);
    EXPECT_EQ(Doll().GetState(), EnemyDoll::Dormant);
    EXPECT_EQ(ObjectLevel::Trace(), Trace{"dormant"});
    EXPECT_EQ(DollBody().Velocity.x, 0.0f);
    EXPECT_EQ(DollBody().Velocity.y, 0.0f);
    EXPECT_EQ(DollBody().Position.y, base);

    // Dormant it no longer calls, nor sees the player still ahead.
    SilenceEffects();
    // Longer than the 30 steps between calls, so a call timer still running would show.
    level.Steps(40);
    EXPECT_EQ(Doll().GetState(), EnemyDoll::Dormant);
    EXPECT_FALSE(EffectPlaying(kEffect0));

    // Activated again, a new dormancy time starts.
    ObjectLevel::Call(EnemyDoll::kType, "Activate_Doll", level.Get("doll"));
    level.Steps(30);
    EXPECT_TRUE(Doll().IsActive());
    // 61 steps since the activation, just past the new second. The earlier time is not carried
    // over, or the doll would have been dormant at the check above.
    level.Steps(31);
    EXPECT_FALSE(Doll().IsActive());
}

TEST_F(Dolls, DisabledItOnlyFlashesRedAndResumesWhereItWas) {
    DollSetup setup;
    setup.moveSpeed = 1.0f;
    setup.patrolRange = 0.5f;
    Load(setup);
    level.Steps(10);
    const bool facing = Doll().IsFacingLeft();
    Doll().SetEnemyDisabled(true);
    // Collects the steps at which the overlay changes; the first, third and later odd ones must
    // turn it red, the even ones clear it.
    std::vector<int> switches;
    Vector4 last = Overlay();
    for (int step = 1; step <= 120; ++step) {
        level.Step();
        if (!Same(Overlay(), last)) {
            switches.push_back(step);
            last = Overlay();
            EXPECT_TRUE(Same(last, switches.size() % 2 == 1 ? kRed : kNone)) << step;
        }
    }
    // A switch each time the clock exceeds 0.5 s, about every 30 steps.
    ASSERT_GE(switches.size(), 3u);
    for (size_t i = 0; i < switches.size(); ++i) {
        const int gap = switches[i] - (i == 0 ? 0 : switches[i - 1]);
        // 30 steps come to 0.5 s, and the clock has to exceed that, so rounding in the sum decides
        // between 30 and 31.
        EXPECT_TRUE(gap == 30 || gap == 31) << gap;
    }
    // Frozen: the turn timer stood still and nothing was seen.
    EXPECT_EQ(Doll().IsFacingLeft(), facing);
    PlaceAhead(0.1f);
    level.Step();
    EXPECT_NE(Doll().GetState(), EnemyDoll::Chasing);

    Doll().SetEnemyDisabled(false);
    // One step is enough to see the player, who was placed ahead while the doll was disabled. The
    // turn timer holds only the 10 steps from before, far from the 30 of a turn, so the facing
    // still fits.
    level.Step();
    EXPECT_EQ(Doll().GetState(), EnemyDoll::Chasing);
}

} // namespace
