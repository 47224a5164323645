/*
 * Drives a pickupable ball through falls, throws, pick-ups, drops and visits to a level, and
 * checks its bounces, pulse, held flag, visibility and saved state. A test builds a level as XML,
 * acts on the ball's component or moves a body, then steps and reads the tags that the event lists
 * left in the trace. Audio, globals and the trace are shared between tests and cases, so leftovers
 * are stopped, cleared or read away before a count. A second fixture has the complete player take
 * and throw the ball with scripted input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PlayerTestLevel.h"
#include "support/ObjectLevel.h"
#include "audio/Audio.h"
#include "core/Model.h"
#include "events/EventObject.h"
#include "gameplay/PickupableC.h"
#include "physics/RigidBodyC.h"
#include "render/MeshC.h"
#include "render/ShadowC.h"
#include "support/LogCapture.h"
#include "world/Entity.h"
#include "world/TransformC.h"

using namespace ObjectXml;

namespace {

using Trace = std::vector<std::string>;

// SoundPlayed looks this same name up in the audio, so the ball's XML and the check have to agree
// on it.
const std::string kBounceSound = "Sounds/Footstep_1.wav";

// The defaults give a dead ball: with restitution 0 it lands once and stays down. Tests that need
// several bounces raise the restitution and shorten the cooldown.
struct PickupSetup {
    float cooldown = 0.5f;
    float restitution = 0.0f;
    bool enablePulse = true;
    bool pickupEvents = false;
    bool saveState = false;
    int row = 10;
};

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string BallXml(const PickupSetup& setup) {
    // The volume has to be above zero, because SoundPlayed recognises a playing sound by its
    // volume.
    const std::string sound = "<Sound><soundstructs><SFXs size=\"1\"><Item0><floats><Volume>1</Volume></floats><strings>"
                              "<Filename>" + kBounceSound + "</Filename></strings></Item0></SFXs></soundstructs></Sound>";
    // Each list gets its own tag, so the trace tells which list ran. Bounce_Events holds two
    // entries, which lets a test see whether the list ran to its end or was cut off after
    // "bounce". Pickup_Events stays empty unless asked for, since its presence changes whether the
    // picked-up mesh is hidden.
    return Identifier("ball") + Body({1, 1, 1, 0, false, true, setup.restitution}) + Sprite(1, 1) + "<Shadow/>" +
           sound + "<Pickup><floats><Bounce_Cooldown>" + std::to_string(setup.cooldown) +
           "</Bounce_Cooldown></floats><bools><Enable_Pulse>" + Bool(setup.enablePulse) +
           "</Enable_Pulse><Save_State>" + Bool(setup.saveState) + "</Save_State></bools><vecEvents>" +
           TaggedList("Bounce_Events", {"bounce", "after"}) + TaggedList("Pulse_Events", {"pulse"}) +
           TaggedList("Pickup_Events", setup.pickupEvents ? std::vector<std::string>{"picked"}
                                                          : std::vector<std::string>{}) +
           TaggedList("Indicate_Trigger", {"show"}) + TaggedList("Stop_Indicate", {"hide"}) + "</vecEvents></Pickup>";
}

int Count(const Trace& trace, const std::string& tag) {
    return static_cast<int>(std::count(trace.begin(), trace.end(), tag));
}

// A floor from column 5 to 34 on row 2 and a ball at column 12; the player stands apart at column 30,
// row 12, as a trigger the ball never meets unless a test moves it.
class Pickups : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Model::Instance()->GetAudio().Init(); }

    // The audio belongs to the Model singleton and outlives the fixture, so a sound left playing
    // by an earlier test would be counted as a bounce here.
    Pickups() : audio(Model::Instance()->GetAudio()) { audio.StopAllSFX(); }

    // The restitution goes to both the ball and the floor. Loading again replaces the level, so
    // references from Ball() or Pickup() must be fetched anew afterwards.
    void Load(const PickupSetup& setup = {}, const std::string& more = "",
              const std::string& floorComponents = Identifier("floor")) {
        level.Load(Level(Gridbox(20, 2, floorComponents + Body({30, 1, 0, 0, false, true, setup.restitution})) +
                         Gridbox(12, setup.row, BallXml(setup)) +
                         Gridbox(30, 12, Identifier("player") + Body({1, 2, 0, 0, false, false}) + "<Player/>") +
                         more));
    }

    RigidBodyC& Ball() { return level.BodyOf("ball"); }
    PickupableC& Pickup() { return *level.Get("ball").GetComponent<PickupableC>(); }
    bool MeshHidden() { return level.Get("ball").GetComponent<MeshC>()->GetMesh().hidden; }
    bool ShadowHidden() { return level.Get("ball").GetComponent<ShadowC>()->GetMesh().hidden; }
    // Whether the bounce sound plays; stops it so that the next play shows again.
    bool SoundPlayed() {
        // The volume is read before the stop. Without the stop, one bounce would be counted again
        // on the following steps for as long as the sound lasted.
        const bool played = audio.GetSFXVolume(kBounceSound) > 0.0f;
        audio.StopAllSFX();
        return played;
    }
    // Steps, recording at which step each tag ran and how many steps played the bounce sound.
    struct Run {
        std::vector<std::pair<int, std::string>> tags;
        int sounds = 0;
        int Count(const std::string& tag) const {
            return static_cast<int>(std::count_if(tags.begin(), tags.end(), [&](const auto& t) { return t.second == tag; }));
        }
        // Gives -1 when the tag never ran, so check the count before subtracting two results: a
        // missing tag would otherwise yield a plausible number.
        int FirstStep(const std::string& tag) const {
            for (const auto& t : tags) {
                if (t.second == tag) {
                    return t.first;
                }
            }
            return -1;
        }
    };
    // Consumes the trace and the sound as it goes. A test that wants to compare the whole trace
    // itself uses level.Steps instead, which leaves the tags in place.
    Run Steps(int count) {
        Run run;
        for (int step = 0; step < count; ++step) {
            level.Step();
            // Reading the trace after every single step is what ties a tag to its step; one read
            // at the end would give only the order.
            for (const std::string& tag : ObjectLevel::Trace()) {
                run.tags.emplace_back(step, tag);
            }
            // Adds at most one per step, however often the sound was started within it.
            run.sounds += SoundPlayed() ? 1 : 0;
        }
        return run;
    }

    Audio& audio;
    ObjectLevel level;
};

TEST_F(Pickups, BouncesWithinTheCooldownRunTheEventsAndTheSoundOnce) {
    // A cooldown of 10 outlasts the 240 steps, so just the first of the bounces may count. With 0
    // the lively ball must count at least two, and 1000 is merely an upper bound that 240 steps do
    // not reach.
    const struct {
        float cooldown;
        int minimum;
        int maximum;
    } cases[] = {{10.0f, 1, 1}, {0.0f, 2, 1000}};
    for (const auto& c : cases) {
        PickupSetup setup;
        setup.cooldown = c.cooldown;
        setup.restitution = 0.8f;
        Load(setup);
        const Run run = Steps(240);
        EXPECT_GE(run.Count("bounce"), c.minimum) << c.cooldown;
        EXPECT_LE(run.Count("bounce"), c.maximum) << c.cooldown;
        // Bounces inside the cooldown must be silent as well as run no events, so the two counts
        // have to match exactly.
        EXPECT_EQ(run.sounds, run.Count("bounce")) << c.cooldown;
        EXPECT_EQ(run.Count("after"), run.Count("bounce"));
    }
}

TEST_F(Pickups, SlowTouchesNeitherCountNorResetTheCooldownNorStartThePulse) {
    PickupSetup setup;
    setup.cooldown = 2.0f;
    setup.row = 3; // resting on the floor
    Load(setup);
    // A throw starts at the player's position. Moving the player onto the ball first makes a throw
    // without impulse arm the pulse while leaving the ball where it lies.
    level.BodyOf("player").SetPosition(Ball().Position);
    Pickup().Throw(Vector2D(), false);
    // The pulse comes about 60 steps after a bounce that counts, so 120 quiet steps show that
    // lying on the floor did not start it.
    const Run resting = Steps(120);
    EXPECT_EQ(resting.tags.size(), 0u);
    EXPECT_EQ(resting.sounds, 0);

    // Lifted and dropped: the touches before did not start a cooldown, so this bounce counts.
    Ball().Translate(Vector2D(0.0f, 0.1f));
    const Run fallen = Steps(150);
    EXPECT_EQ(fallen.Count("bounce"), 1);
    EXPECT_EQ(fallen.sounds, 1);
    // The throw's pulse waited for this first bounce that counted.
    ASSERT_EQ(fallen.Count("pulse"), 1);
    // The delay is measured from the bounce and not from the throw, which lies more than 120 steps
    // back by now. One step of tolerance absorbs rounding in the timer.
    EXPECT_NEAR(fallen.FirstStep("pulse") - fallen.FirstStep("bounce"), 60, 1);
}

TEST_F(Pickups, TheHidingSpotThePlayerAndTriggersAreNeverBouncedOn) {
    const struct {
        std::string floor;
        bool blocking;
        bool bounces;
    } cases[] = {
        {Identifier("floor"), true, true},
        {Identifier("floor") + "<Hidable/>", true, false},
        {Identifier("floor") + "<Player/>", true, false},
        {Identifier("floor"), false, false},
    };
    for (const auto& c : cases) {
        PickupSetup setup;
        // The level is built without the fixture's Load, because that adds a separate player while
        // one case turns the floor itself into the player.
        level.Load(Level(Gridbox(20, 2, c.floor + Body({30, 1, 0, 0, false, c.blocking})) +
                         Gridbox(12, setup.row, BallXml(setup))));
        // Picking the ball up and dropping it in place sets the held flag without moving it. The
        // flag then serves as a second witness: a touch that is ignored must leave it set.
        Pickup().PickUp();
        Pickup().Drop(Ball().Position);
        // Empties the trace, so that tags from the pick-up and the drop do not enter the run.
        ObjectLevel::Trace();
        const Run run = Steps(90);
        // With restitution 0 the 90 steps hold one bounce at most, so the count can be compared
        // exactly.
        EXPECT_EQ(run.Count("bounce"), c.bounces ? 1 : 0) << c.floor << c.blocking;
        EXPECT_EQ(Pickup().IsHeld(), !c.bounces) << c.floor << c.blocking;
    }
}

TEST_F(Pickups, HeldLastsUntilTheLooseObjectTouchesABlockingBodyEvenWithoutABounce) {
    PickupSetup setup;
    setup.cooldown = 10.0f;
    Load(setup);
    Pickup().PickUp();
    EXPECT_TRUE(Pickup().IsHeld());
    // In the hands it neither falls nor blocks, and touching the floor changes nothing.
    const Vector2D floorTop(Ball().Position.x, level.BodyOf("floor").GetBoundingBox().GetMax().y + 0.0125f);
    Ball().SetPosition(floorTop);
    Steps(30);
    EXPECT_TRUE(Pickup().IsHeld());
    EXPECT_FLOAT_EQ(Ball().Position.y, floorTop.y);
    EXPECT_FALSE(Ball().Blocking);
    EXPECT_FALSE(Ball().HasGravity);

    // Dropped high up: held while falling, cleared by the bounce.
    Pickup().Drop(Vector2D(floorTop.x, floorTop.y + 0.15f));
    EXPECT_TRUE(Pickup().IsHeld());
    // After 20 steps the ball must still be in the air. If it landed earlier, the flag would
    // already be cleared here and the next run would miss the bounce.
    Run run = Steps(20);
    EXPECT_TRUE(Pickup().IsHeld());
    run = Steps(100);
    EXPECT_EQ(run.Count("bounce"), 1);
    EXPECT_FALSE(Pickup().IsHeld());

    // Within the cooldown a touch clears it without counting.
    Pickup().PickUp();
    Pickup().Drop(Vector2D(floorTop.x, floorTop.y + 0.15f));
    run = Steps(120);
    EXPECT_EQ(run.Count("bounce"), 0);
    EXPECT_FALSE(Pickup().IsHeld());

    // Put down on the floor: a slow touch clears it too.
    Pickup().PickUp();
    Pickup().Drop(floorTop);
    // Five steps are enough because the ball already touches the floor; a touch too slow to be a
    // bounce has to clear the flag.
    run = Steps(5);
    EXPECT_EQ(run.Count("bounce"), 0);
    EXPECT_FALSE(Pickup().IsHeld());
}

TEST_F(Pickups, PickingUpHidesTheObjectUnlessItsEventsShowItAndDroppingShowsItAgain) {
    for (bool events : {false, true}) {
        PickupSetup setup;
        setup.pickupEvents = events;
        Load(setup);
        // Ten steps of falling give the ball a speed, so the zero velocity checked below must come
        // from the pick-up.
        Steps(10);
        // Indication is switched on first, so that the pick-up has something to end.
        Pickup().StartIndicate();
        // A copy, since the body's own position is what gets compared later.
        const Vector2D held = Ball().Position;
        Pickup().PickUp();
        // Pickup events take over how the mesh looks, so it is hidden only when there are none.
        // The shadow is hidden in both cases.
        EXPECT_EQ(MeshHidden(), !events);
        EXPECT_TRUE(ShadowHidden());
        EXPECT_EQ(Ball().Velocity.x, 0.0f);
        EXPECT_EQ(Ball().Velocity.y, 0.0f);
        EXPECT_FALSE(Pickup().IsIndicating());
        // Steps the level directly to keep the tags for the next line; the fixture's Steps would
        // read them away.
        level.Steps(3);
        EXPECT_EQ(ObjectLevel::Trace(), (events ? Trace{"show", "picked", "hide"} : Trace{"show", "hide"}));
        Steps(30);
        EXPECT_FLOAT_EQ(Ball().Position.y, held.y) << "it stays where it was";

        const Vector2D there(0.05f, 0.1f);
        Pickup().Drop(there);
        EXPECT_FALSE(MeshHidden());
        EXPECT_FALSE(ShadowHidden());
        // No step lies between the drop and these checks, so the drop itself has to make the new
        // place visible in both the transform and the body.
        EXPECT_FLOAT_EQ(level.Get("ball").GetTransform().position.x, there.x);
        EXPECT_FLOAT_EQ(Ball().Position.y, there.y);
        EXPECT_TRUE(Ball().Blocking);
        EXPECT_TRUE(Ball().HasGravity);
    }
}

TEST_F(Pickups, AThrowStartsAtThePlayerOrBesideItForAnObjectMadeForTheThrow) {
    // An object made for the throw starts 0.007 to the right of the player, while one that was
    // carried starts exactly at the player's position.
    const struct {
        bool spawned;
        float dx;
    } cases[] = {{false, 0.0f}, {true, 0.007f}};
    for (const auto& c : cases) {
        Load();
        Pickup().PickUp();
        const Vector2D player = level.Get("player").GetTransform().position;
        const Vector2D impulse(2.0f, 1.0f);
        Pickup().Throw(impulse, c.spawned);
        EXPECT_FLOAT_EQ(Ball().Position.x, player.x + c.dx) << c.spawned;
        EXPECT_FLOAT_EQ(Ball().Position.y, player.y) << c.spawned;
        EXPECT_FLOAT_EQ(level.Get("ball").GetTransform().position.x, player.x + c.dx);
        EXPECT_FALSE(MeshHidden());
        EXPECT_FALSE(ShadowHidden());
        EXPECT_TRUE(Ball().Blocking);
        EXPECT_TRUE(Ball().HasGravity);
        // A throw does not end the held state; that waits for the first touch of a blocking body.
        EXPECT_TRUE(Pickup().IsHeld());
        // The impulse, scaled by Throw_Adjust, acts in the next physics step.
        EXPECT_EQ(Ball().Velocity.x, 0.0f);
        level.Step();
        // Damping is applied per unit of time, so one step keeps Damping raised to the step
        // length. For x the scaled impulse is 2 * 0.13 = 0.26, which is then multiplied by the
        // step length and this factor. Only x is compared, because gravity changes y in the same
        // step.
        const float keep = std::pow(Ball().Damping, ObjectLevel::kStep);
        EXPECT_NEAR(Ball().Velocity.x, impulse.x * 0.13f * ObjectLevel::kStep * keep, 1e-6f);
    }
}

TEST_F(Pickups, OnlyAThrowArmsThePulseWhichFiresOnceAfterTheFirstBounce) {
    // The second case drops the ball instead of throwing it, and the third throws it with the
    // pulse disabled. Neither may pulse, although both bounce just as often.
    const struct {
        bool thrown;
        bool enablePulse;
        int pulses;
    } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const auto& c : cases) {
        PickupSetup setup;
        setup.cooldown = 0.2f;
        setup.restitution = 0.8f;
        setup.enablePulse = c.enablePulse;
        Load(setup);
        level.BodyOf("player").SetPosition(Ball().Position);
        if (c.thrown) {
            Pickup().Throw(Vector2D(), false);
        } else {
            Pickup().PickUp();
            Pickup().Drop(Ball().Position);
        }
        const Run run = Steps(300);
        // Without a second bounce, a single pulse would not prove that later bounces leave it
        // alone.
        ASSERT_GE(run.Count("bounce"), 2) << "bounces on after the first";
        EXPECT_EQ(run.Count("pulse"), c.pulses) << c.thrown << c.enablePulse;
        if (c.pulses == 1) {
            EXPECT_NEAR(run.FirstStep("pulse") - run.FirstStep("bounce"), 60, 1);
        }
        // Once per arming: a later fall bounces without pulsing.
        Ball().Translate(Vector2D(0.0f, 0.1f));
        const Run again = Steps(200);
        EXPECT_GE(again.Count("bounce"), 1);
        EXPECT_EQ(again.Count("pulse"), 0);
    }
    // The callable pulses at once, armed or not.
    ObjectLevel::Call(PickupableC::kType, "Activate_Pulse", level.Get("ball"));
    EXPECT_EQ(ObjectLevel::Trace(), Trace{"pulse"});

    LogCapture log;
    // The floor has no pickup component, so the call must log one error instead of acting. The
    // capture starts just before it and sees no earlier messages.
    ObjectLevel::Call(PickupableC::kType, "Activate_Pulse", level.Get("floor"));
    EXPECT_EQ(log.CountContaining("Could not find function!"), 1);
}

TEST_F(Pickups, AThrowWhileThePulseCountsDownKeepsItsTimeAndStaysArmedForTheNextBounce) {
    PickupSetup setup;
    setup.cooldown = 0.2f;
    Load(setup);
    RigidBodyC& player = level.BodyOf("player");
    player.SetPosition(Ball().Position);
    Pickup().Throw(Vector2D(), false);
    int sinceBounce = 0;
    // Advances one step at a time so that it stops exactly on the step that bounced. The limit of
    // 300 keeps a ball that never bounces from hanging the test, and the assertion below reports
    // it.
    while (Steps(1).Count("bounce") == 0 && sinceBounce < 300) {
        ++sinceBounce;
    }
    ASSERT_LT(sinceBounce, 300);

    // Thrown again from just above the floor, it bounces while the pulse counts down.
    Run run = Steps(5);
    // The throw takes the ball to the player, so this lifts it only 0.03 and it lands long before
    // the pulse is due.
    player.SetPosition(Vector2D(Ball().Position.x, Ball().Position.y + 0.03f));
    Pickup().Throw(Vector2D(), false);
    run = Steps(200);
    // The pulse belongs 60 steps after the first bounce. Five steps have passed, so step 0 of the
    // next run is the sixth after the bounce and the pulse falls on step 54.
    const int due = 60 - 6; // steps after the first bounce, less the five and the one that bounced
    ASSERT_EQ(run.Count("bounce"), 1);
    // The second bounce has to come clearly before the pulse. Had it restarted the timer, the
    // pulse would come at step 60 or later and fail the check for 54.
    EXPECT_LT(run.FirstStep("bounce"), due - 5);
    // Exactly one pulse in 200 steps: the second arming does not count down by itself but waits
    // for another bounce.
    ASSERT_EQ(run.Count("pulse"), 1);
    EXPECT_NEAR(run.FirstStep("pulse"), due, 1) << "the timer was not restarted";

    Ball().Translate(Vector2D(0.0f, 0.1f));
    run = Steps(200);
    ASSERT_EQ(run.Count("pulse"), 1) << "the second throw's arming was kept";
    EXPECT_NEAR(run.FirstStep("pulse") - run.FirstStep("bounce"), 60, 1);
}

TEST_F(Pickups, StrikingASocketPulsesAtOnceAndSwitchesTheObjectOffUnlessTheSocketOrItsTriggerIsOff) {
    // A strike needs both the socket's Ball_Collide and an enabled trigger. The second and third
    // cases take away one of them each.
    const struct {
        bool ballCollide;
        bool triggerOn;
        bool strikes;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        PickupSetup setup;
        setup.cooldown = 0.0f;
        setup.restitution = 0.8f;
        // With the throw's own pulse disabled, any pulse seen here can only come from the strike.
        setup.enablePulse = false;
        Load(setup, Gridbox(12, 5, Identifier("socket") + Body({3, 1, 0, 0, false, true, 0.8f}) +
                                       "<Socket><bools><Ball_Collide>" + Bool(c.ballCollide) +
                                       "</Ball_Collide></bools></Socket><EventObject/>"));
        level.Get("socket").GetComponent<EventObject>()->SetDisabled(!c.triggerOn);
        level.BodyOf("player").SetPosition(Ball().Position);
        Pickup().Throw(Vector2D(), false);
        const Run run = Steps(240);
        if (c.strikes) {
            // The bounce on the socket starts its list; the strike drops what is left of it.
            ASSERT_EQ(run.tags.size(), 2u);
            EXPECT_EQ(run.tags[0].second, "bounce");
            EXPECT_EQ(run.tags[1].second, "pulse");
            EXPECT_EQ(run.tags[0].first, run.tags[1].first);
            EXPECT_TRUE(Pickup().IsDisabled());
        } else {
            // Without a strike the socket is an ordinary blocking body: the ball keeps bouncing,
            // and each list runs to its end.
            EXPECT_EQ(run.Count("pulse"), 0) << c.ballCollide << c.triggerOn;
            EXPECT_GE(run.Count("bounce"), 2);
            EXPECT_EQ(run.Count("after"), run.Count("bounce"));
            EXPECT_FALSE(Pickup().IsDisabled());
        }
    }
}

TEST_F(Pickups, LandingOnAnInteractableObjectMakesItsCreatorSpawnOnce) {
    PickupSetup setup;
    setup.cooldown = 0.0f;
    setup.restitution = 0.8f;
    Load(setup, Gridbox(12, 5, Identifier("lamp") + Body({3, 1, 0, 0, false, true, 0.8f}) + Sprite(3, 1) +
                                   "<Interact/><Creator><vecstrings><Objects size=\"1\"><Item0>Note</Item0>"
                                   "</Objects></vecstrings></Creator>"));
    // Counts the entities with id -1, which is how the spawned object is told from those loaded
    // here. The list is fetched at each call, so the count is current.
    const auto made = [this] {
        const auto& entities = level.List().GetEntities();
        return std::count_if(entities.begin(), entities.end(), [](const auto& entity) { return entity->id == -1; });
    };
    Steps(5);
    ASSERT_EQ(made(), 0) << "the ball is still falling";
    const Run run = Steps(240);
    // Several bounces are needed for the next check to mean anything: they must not make the
    // creator spawn again.
    EXPECT_GE(run.Count("bounce"), 2) << "it bounces on the object like on any blocking body";
    EXPECT_EQ(made(), 1);
}

TEST_F(Pickups, ADestroyedObjectThatSavesItsStateStaysDestroyedOnTheNextVisits) {
    // The ball stays away only if it was destroyed and saves its state; each of the other cases
    // lacks one of the two.
    const struct {
        bool saveState;
        bool destroy;
        bool back;
    } cases[] = {{true, true, false}, {false, true, true}, {true, false, true}};
    for (const auto& c : cases) {
        // Saved values live in the global state and survive a level load, so one case's destroyed
        // ball would otherwise be missing in the next.
        Model::Instance()->GetGlobalState().ClearAllSavedValues();
        PickupSetup setup;
        setup.saveState = c.saveState;
        Load(setup);
        if (c.destroy) {
            level.Get("ball").Destroy();
        }
        level.Step();
        EXPECT_EQ(level.Find("ball") == nullptr, c.destroy);
        // Two further visits are made, since the first of them removes the ball again and must not
        // lose the saved state by doing so.
        for (int visit = 2; visit <= 3; ++visit) {
            Load(setup);
            // A saved destruction does not stop the ball from being loaded; the first step is what
            // removes it.
            EXPECT_NE(level.Find("ball"), nullptr) << "loaded";
            level.Step();
            EXPECT_EQ(level.Find("ball") != nullptr, c.back) << c.saveState << c.destroy << " visit " << visit;
        }
        // Another level keeps its own objects.
        level.Load(Level(Gridbox(12, 10, BallXml(setup))), "SaveFile/OtherLevel.xml");
        level.Step();
        EXPECT_NE(level.Find("ball"), nullptr);
    }
}

TEST_F(Pickups, IndicationRunsEachListOncePerChangeAndEndsWhenThePlayerLeaves) {
    Load();
    Pickup().StartIndicate();
    Pickup().StartIndicate();
    Pickup().StopIndicate();
    Pickup().StopIndicate();
    level.Steps(3);
    EXPECT_EQ(ObjectLevel::Trace(), (Trace{"show", "hide"}));

    // The player's body passes over the ball and leaves it.
    Pickup().PickUp();
    ObjectLevel::Trace();
    Pickup().StartIndicate();
    RigidBodyC& player = level.BodyOf("player");
    player.SetPosition(Ball().Position);
    level.Steps(2);
    EXPECT_TRUE(Pickup().IsIndicating());
    player.SetPosition(Ball().Position + Vector2D(0.2f, 0.0f));
    level.Steps(2);
    EXPECT_FALSE(Pickup().IsIndicating());
    EXPECT_EQ(ObjectLevel::Trace(), (Trace{"show", "hide"}));
}

// The whole player, facing left, with a ball on the floor three tiles to its left that it walks
// up to and takes; the right stick of a scripted pad aims.
class ThrownByPlayer : public player_test::PlayerLevel {
protected:
    // Resetting the stick in the destructor also covers a test that an ASSERT ends early.
    ~ThrownByPlayer() override { SetStick(false, 0, 0); }

    void LoadAndTake() {
        GlobalState& global = Model::Instance()->GetGlobalState();
        // Taken must read 0 at the start, or the wait below would end before the ball is taken.
        global.ClearGlobalVariables();
        // The player's pickup events tell when it has taken the ball.
        Load("<floats><Walk_Speed>32</Walk_Speed></floats><vecEvents><Pickup_Events size=\"1\"><Set_Global_Variable>"
             "<strings><Variable_Name>Taken</Variable_Name></strings><floats><Value>1</Value></floats>"
             "</Set_Global_Variable></Pickup_Events></vecEvents>",
             player_test::Gridbox(57, 31, Identifier("Ball") + "<Mesh/><Sound/>" +
                                              player_test::Body(1, 1, 1, player_test::kCrateLayer) + "<Pickup/>"));
        Settle();
        Hold(player_test::kKeyE, true);
        Frame();
        Hold(player_test::kKeyE, false);
        // Walking to the ball takes a varying number of frames, so this waits for the variable. It
        // gives up after 240 without failing; the caller's assertions on the held object catch
        // that.
        for (int frame = 0; frame < 240 && global.GetGlobalVariable("Taken") == 0; ++frame) {
            Frame();
        }
        Frames(5);
        }

    RigidBodyC& Ball() const { return *list->FindEntity("Ball")->GetComponent<RigidBodyC>(); }
};

TEST_F(ThrownByPlayer, TheHeldObjectLeavesFromThePlayerPlusItsLaunchOffset) {
    LoadAndTake();
    ASSERT_EQ(player->GetHeld(), list->FindEntity("Ball"));
    ASSERT_TRUE(list->FindEntity("Ball")->GetComponent<PickupableC>()->IsHeld());
    SetStick(true, -20000, 16000);
    Frame();
    ASSERT_TRUE(player->IsAiming());
    Hold(0x01, true);
    Frame();
    Hold(0x01, false);
    SetStick(true, 0, 0);
    int frames = 0;
    // The throw need not let go in the frame of the press, so frames run until the hands are
    // empty, 120 at most. Stopping right then matters, because one more frame would already move
    // the ball.
    while (player->GetHeld() != nullptr && frames < 120) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(player->GetHeld(), nullptr);
    // The throw's force moves it from the next step on: it is still where the throw put it.
    const Vector2D offset = player->GetLaunchOffset();
    // With a zero offset the checks below would also pass for a ball left at the player's own
    // position.
    ASSERT_TRUE(offset.IsNonZero());
    EXPECT_NEAR(Ball().Position.x, player->GetPosition().x + offset.x, 1e-5f);
    EXPECT_NEAR(Ball().Position.y, player->GetPosition().y + offset.y, 1e-5f);
    EXPECT_TRUE(Ball().HasGravity);
    EXPECT_TRUE(Ball().Blocking);
}

} // namespace
