/*
 * Steps a small level holding one enemy and checks what touching the player or a thrown object
 * does to its animation, sounds, events, size and overlay colour. A StaticSetup becomes level
 * text, the fixture loads it, and its helpers read the result back from the enemy's components.
 * Each test loads first, then places a body on the enemy, then steps, because contact takes effect
 * only while stepping. The event trace is shared state that reading empties, so a test reads it
 * once to discard old entries before it expects new ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EnemyLevel.h"
#include "ai/EnemyStatic.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "render/AnimatorC.h"
#include "render/LightC.h"
#include "render/MeshC.h"
#include "world/Entity.h"

using namespace ObjectXml;
using namespace EnemyXml;

namespace {

using Trace = std::vector<std::string>;

constexpr float kStep = ObjectLevel::kStep;
constexpr float kScale = 2.0f;

// Times are in seconds. The flash gap starts at minFlash and moves towards maxFlash over the stun,
// so with 0.3 and 0.1 the flashing speeds up.
struct StaticSetup {
    float disableTime = 2.0f;
    float breathInterval = 1.0f;
    float minFlash = 0.3f;
    float maxFlash = 0.1f;
};

// Index 1 of the states, effects and loops is the one the tests expect after a hit, index 0 the
// idle one. The event "strike" is what the trace shows when the enemy's event list runs.
std::string StaticXml(const StaticSetup& s) {
    return Identifier("static") + Body({1, 1, 0, 0, false, false}) + Sprite(kScale, kScale) +
           "<Animator><ints><Columns>2</Columns><Number_Of_Frames>2</Number_Of_Frames></ints><vecints>"
           "<States size=\"2\"><Item0>0</Item0><Item1>1</Item1></States></vecints></Animator>" +
           Sound({kEffect0, kEffect1}, {kLoop0, kLoop1}) +
           "<Light><vec2ds><Size x=\"1\" y=\"1\"/></vec2ds></Light><EnemyStatic><floats>" +
           Float("Disable_Time", s.disableTime) + Float("Breath_Interval", s.breathInterval) +
           Float("Min_Flash_Interval", s.minFlash) + Float("Max_Flash_Interval", s.maxFlash) + "</floats><vecEvents>" +
           TaggedList("Event_List", {"strike"}) + "</vecEvents></EnemyStatic>";
}

// The objects differ only in id and in the last element, so a different outcome comes from that
// component alone.
std::string Thrown(const std::string& id, const std::string& kind) {
    return Identifier(id) + Body({1, 1, 1, 0, false, false, 0, 0}) + Sprite(1, 1) +
           Sound({kEffect2}, {}) + "<" + kind + "/>";
}

// The enemy at column 20, row 10; the player, a ball, a crate and a plain box out of its reach.
class Statics : public EnemyLevel {
protected:
    void Load(const StaticSetup& setup = {}) {
        Silence();
        level.Load(Level(Gridbox(20, 10, StaticXml(setup)) + Gridbox(38, 18, Player()) + Gridbox(0, 0, Cover()) +
                         Gridbox(2, 18, Thrown("ball", "Pickup")) + Gridbox(4, 18, Thrown("crate", "Carry")) +
                         Gridbox(6, 18, Thrown("box", "Shadow"))));
        // Reading empties the trace, so nothing recorded while loading counts in a test's first
        // check.
        ObjectLevel::Trace();
    }

    // These helpers look the enemy up at each call, so they stay right when a test loads the level
    // again in a loop.
    EnemyStatic& Enemy() const { return *level.Get("static").GetComponent<EnemyStatic>(); }
    Vector2D Position() const { return level.BodyOf("static").Position; }
    int Animation() const { return level.Get("static").GetComponent<AnimatorC>()->GetCurrentState(); }
    float Scale() const { return level.Get("static").GetComponent<MeshC>()->GetMesh().GetScale().x; }
    float LightSize() const { return level.Get("static").GetComponent<LightC>()->GetLight().Size.x; }
    Vector4 Overlay() const { return level.Get("static").GetComponent<MeshC>()->GetMesh().colorOverlay; }
    // Throws an object of the level into the enemy; it touches it in the next step.
    void Throw(const std::string& id) {
        RigidBodyC& body = level.BodyOf(id);
        body.SetPosition(Position());
        // Speed gathered earlier would otherwise carry the object on from the enemy's position.
        body.ClearVelocity();
    }
};

TEST_F(Statics, KillsAPlayerThatIsNeitherHiddenNorDead) {
    struct Case {
        const char* name;
        bool hidden;
        bool dead;
    };
    const Case cases[] = {{"in the open", false, false}, {"hidden", true, false}, {"already dead", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        SetPlayerHiddenOrDead(c.hidden, c.dead);
        level.Step();
        Silence();
        const bool killed = !c.hidden && !c.dead;
        PutPlayer(Position());
        level.Steps(2);
        // A player who was dead before stays dead, so only the animation, sound and trace below
        // show that no second kill took place.
        EXPECT_EQ(ThePlayer().IsDead(), killed || c.dead);
        EXPECT_EQ(Animation(), killed ? 1 : 0);
        EXPECT_EQ(EffectPlaying(kEffect1), killed);
        EXPECT_EQ(ObjectLevel::Trace(), killed ? Trace{"strike"} : Trace{});
        EXPECT_FALSE(Enemy().IsStunned());
    }
}

TEST_F(Statics, BreathingCompoundsEveryStepAndTurnsEachInterval) {
    Load();
    const float scale = Scale();
    const float light = LightSize();
    level.Steps(30);
    // The factor applies to the current size: from 2, 30 steps give about 2.1235, while adding
    // 0.002 of the starting size each step would give 2.12.
    EXPECT_NEAR(Scale(), scale * std::pow(1.002f, 30.0f), 1e-4f);
    EXPECT_NEAR(LightSize(), light * std::pow(1.002f, 30.0f), 1e-5f);
    // Growing for about a second, about 12.7 % with the default rate, then shrinking.
    level.Steps(29);
    const float peak = Scale();
    level.Steps(3);
    // The peak is read after 59 steps and the turn falls near step 60, so these three steps cannot
    // all be growth.
    EXPECT_LT(Scale(), peak * std::pow(1.002f, 3.0f));
    EXPECT_NEAR(peak / scale, 1.127f, 0.005f);
    level.Steps(60);
    // After 122 steps in all, one growth and one shrink of about 60 steps each nearly cancel out.
    EXPECT_NEAR(Scale(), scale, 0.01f);
}

TEST_F(Statics, APickableOrCarryableObjectStunsItAndIsDestroyed) {
    struct Case {
        const char* id;
        bool stuns;
    };
    for (const Case& c : {Case{"ball", true}, Case{"crate", true}, Case{"box", false}}) {
        SCOPED_TRACE(c.id);
        Load();
        level.Step();
        Throw(c.id);
        level.Steps(2);
        EXPECT_EQ(Enemy().IsStunned(), c.stuns);
        // A destroyed object leaves the list at the end of its step.
        EXPECT_EQ(level.Find(c.id) == nullptr, c.stuns);
        EXPECT_EQ(Animation(), c.stuns ? 1 : 0);
        EXPECT_EQ(LoopPlaying(kLoop1), c.stuns);
        EXPECT_EQ(EffectPlaying(kEffect1), c.stuns);
        // A stun runs the same event list as a kill.
        EXPECT_EQ(ObjectLevel::Trace(), c.stuns ? Trace{"strike"} : Trace{});
    }
}

TEST_F(Statics, StunnedItNeitherBreathesNorKillsAndResumesBreathingWhereItStopped) {
    StaticSetup setup;
    setup.disableTime = 1.0f;
    Load(setup);
    level.Steps(30);
    Throw("ball");
    level.Steps(2);
    ASSERT_TRUE(Enemy().IsStunned());
    ObjectLevel::Trace();
    const float held = Scale();
    PutPlayer(Position());
    level.Steps(30);
    // Compared exactly, because a stunned enemy must not change size at all, not even slightly.
    EXPECT_EQ(Scale(), held);
    EXPECT_FALSE(ThePlayer().IsDead());
    EXPECT_EQ(ObjectLevel::Trace(), Trace{});

    // The stun ends after its time: the stun loop stops, the idle loop and state come back, the
    // overlay is cleared, and the player still touching is killed.
    PutPlayer(Vector2D(0.25f, 0.2f));
    // 2 + 30 + 28 makes 60 steps since the throw. The contact uses up part of the first two, so
    // the one-second stun is just still on, and two more steps pass its end.
    level.Steps(28);
    EXPECT_TRUE(Enemy().IsStunned());
    level.Steps(2);
    EXPECT_FALSE(Enemy().IsStunned());
    EXPECT_FALSE(LoopPlaying(kLoop1));
    EXPECT_TRUE(LoopPlaying(kLoop0));
    EXPECT_EQ(Animation(), 0);
    EXPECT_EQ(Overlay().w, 0.0f);
    EXPECT_EQ(Overlay().x, 1.0f);
    // It grew for half a second before the stun: it grows for about another half second.
    const float resumed = Scale();
    // About 30 growing steps before the stun and 26 now stay under the 60 of one interval. The six
    // that follow pass it, so the last two must shrink.
    level.Steps(26);
    EXPECT_GT(Scale(), resumed);
    level.Steps(6);
    const float top = Scale();
    level.Steps(2);
    EXPECT_LT(Scale(), top);
}

TEST_F(Statics, StartFlashOnlyWhileStunnedFlashesFasterAndFaster) {
    Load();
    level.Step();
    // Without a stun the call must leave the overlay off.
    ObjectLevel::Call(EnemyStatic::kType, "Start_Flash", level.Get("static"));
    EXPECT_EQ(Overlay().w, 0.0f);

    Throw("ball");
    level.Steps(2);
    ASSERT_TRUE(Enemy().IsStunned());
    ObjectLevel::Call(EnemyStatic::kType, "Start_Flash", level.Get("static"));
    EXPECT_EQ(Overlay().w, 0.5f);
    EXPECT_EQ(Animation(), 0);
    std::vector<int> switches;
    float alpha = Overlay().w;
    // Within the two seconds of the stun.
    for (int step = 1; step <= 115; ++step) {
        level.Step();
        if (Overlay().w != alpha) {
            alpha = Overlay().w;
            switches.push_back(step);
        }
    }
    // Gaps of 0.3 s, 0.3 s, 0.27 s, then each 0.9 times the one before: step = (0.1 - 0.3) / 2.
    ASSERT_GE(switches.size(), 6u);
    float gap = 0.3f;
    for (size_t i = 0; i < 6; ++i) {
        const int steps = switches[i] - (i == 0 ? 0 : switches[i - 1]);
        // Switches fall on whole steps, so a gap may be off by about one: 0.27 s is 16.2 steps.
        EXPECT_NEAR(steps, gap / kStep, 1.01f) << "gap " << i;
        if (i > 0) {
            // Skipped for i = 0, which is why the first two gaps are both 0.3 s. The factor is 1 +
            // (0.1 - 0.3) / 2 = 0.9.
            gap *= 0.9f;
        }
    }
}

TEST_F(Statics, DisabledItOnlyFlashesRedAndItsStunWaits) {
    StaticSetup setup;
    setup.disableTime = 0.5f;
    Load(setup);
    level.Step();
    Throw("ball");
    level.Steps(2);
    ASSERT_TRUE(Enemy().IsStunned());
    ASSERT_TRUE(LoopPlaying(kLoop1));
    Enemy().SetEnemyDisabled(true);
    level.Steps(31);
    // Red on the first switch, which also stops the stun loop.
    EXPECT_EQ(Overlay().x, 1.0f);
    EXPECT_EQ(Overlay().y, 0.0f);
    EXPECT_EQ(Overlay().w, 1.0f);
    EXPECT_FALSE(LoopPlaying(kLoop1));
    level.Steps(31);
    EXPECT_EQ(Overlay().w, 0.0f);
    // 122 disabled steps would outlast the 30-step stun four times over, so a stun that is still
    // on shows its timer stood still.
    level.Steps(60);
    EXPECT_TRUE(Enemy().IsStunned());

    Enemy().SetEnemyDisabled(false);
    level.Steps(30);
    EXPECT_FALSE(Enemy().IsStunned());
}

// The gap formula divides by the stun time, here (0.1 - 0.3) / 0, yet the overlay must still come
// out as a number.
TEST_F(Statics, AStunOfNoLengthEndsAtOnceAndItsFlashStaysDefined) {
    StaticSetup setup;
    setup.disableTime = 0.0f;
    Load(setup);
    level.Step();
    Throw("ball");
    // Only one step here, not two as elsewhere: the contact starts the stun in this step and the
    // next one already ends it.
    level.Step();
    ASSERT_TRUE(Enemy().IsStunned());
    ObjectLevel::Call(EnemyStatic::kType, "Start_Flash", level.Get("static"));
    level.Step();
    EXPECT_FALSE(Enemy().IsStunned());
    EXPECT_FALSE(std::isnan(Overlay().w));
    EXPECT_EQ(Overlay().w, 0.0f);
}

} // namespace
