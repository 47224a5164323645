/*
 * Runs events that act on other entities and on the player, each written as XML, and checks what
 * they leave behind. The level fixtures load a few entities, and Run hands the events to the one
 * that runner points to and returns how many queue checks pass until its queue is empty, which
 * tells instant events from lasting ones. Results are then read from transforms, bodies,
 * components, global variables and captured log lines. Global variables and the physics world
 * belong to one shared Model, which is why TargetRun clears the variables and StaticObjectRun
 * rebuilds the world when it ends.
 */
#include "EventTestSupport.h"

#include "core/LevelGrid.h"

#include "audio/Audio.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "render/MeshC.h"
#include "support/TextFile.h"
#include "world/IdentifierC.h"
#include "physics/UPhysics.h"
#include "world/TransformC.h"

#include <algorithm>

namespace {

// Absolute tolerance for values built up over many float steps. The smallest nonzero value
// compared with it, an offset of 0.01, is still a hundred times larger.
constexpr float kNear = 1e-4f;

// std::to_string writes six decimals, so 0.1 becomes 0.100000 and anything finer than a millionth
// is lost before the event reads it.
std::string Vec2(const char* name, float x, float y) {
    return std::string("<") + name + " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
}

// A trigger whose activation sets the global variable "Activated" to 1, unless it is switched off.
std::string Switch(const std::string& id, bool activateEnabled) {
    return IdentifierXml(id) + "<EventObject><bools><ActivateEnabled>" + (activateEnabled ? "true" : "false") +
           "</ActivateEnabled></bools><vecEvents><ActivateEvent size=\"1\"><Set_Global_Variable><strings>"
           "<Variable_Name>Activated</Variable_Name></strings><floats><Value>1</Value></floats>"
           "</Set_Global_Variable></ActivateEvent></vecEvents></EventObject>";
}

// The runner, two triggers, one switched off, and an entity without components.
class TargetRun : public LevelEventRun {
protected:
    TargetRun() {
        // Global variables outlive a test, and setting one again does not change the value read
        // back, so an Activated left by an earlier test would spoil the check for 0.
        Model::Instance()->GetGlobalState().ClearGlobalVariables();
        LoadLevel(Gridbox(60, 40, IdentifierXml("Runner")) + Gridbox(70, 40, Switch("Switch", true)) +
                  Gridbox(80, 40, Switch("SwitchOff", false)) + Gridbox(90, 40, IdentifierXml("Bare")));
    }
    // An unset variable reads as 0, which is how a trigger that did not run shows.
    static int Activated() { return Model::Instance()->GetGlobalState().GetGlobalVariable("Activated"); }
};

TEST_F(TargetRun, ActivateObjectRunsTheTriggersActivationListOnlyWhileItIsEnabled) {
    // SwitchOff goes first because both triggers write the same variable: once Switch had set it
    // to 1, the check for 0 could no longer be made. The event finishes at the first queue check
    // even though nothing is activated.
    EXPECT_EQ(Run("<Activate_Object><strings><Object_ID>SwitchOff</Object_ID></strings></Activate_Object>"), 1);
    EXPECT_EQ(Activated(), 0);
    EXPECT_EQ(Run("<Activate_Object><strings><Object_ID>Switch</Object_ID></strings></Activate_Object>"), 1);
    EXPECT_EQ(Activated(), 1);
}

TEST_F(TargetRun, AMissingTargetOrComponentLogsOneLineAndFinishes) {
    // Each pair is an event and the one line it has to log. Nobody already fails at the lookup,
    // while Bare is found and fails at the missing component. An Activate_Function that names no
    // function is told apart from one whose function the target does not have.
    ExpectOneLineEach({
        {"<Activate_Object><strings><Object_ID>Nobody</Object_ID></strings></Activate_Object>",
         "ERROR:: Activate_Object: Object \"Nobody\" not found!"},
        {"<Activate_Object><strings><Object_ID>Bare</Object_ID></strings></Activate_Object>",
         "ERROR:: Activate_Object: EventObject component not found!"},
        {"<Activate_Function><strings><Object_ID>Bare</Object_ID></strings><callableFunctions>"
         "<Function componentType=\"Light\"><Turn_Off/></Function></callableFunctions></Activate_Function>",
         "ERROR:: Could not find function!"},
        {"<Activate_Function/>", "ERROR:: Activate_Function: Function not found!"},
        {"<Destroy_Object><strings><Object_ID>Nobody</Object_ID></strings></Destroy_Object>",
         "ERROR:: Destroy_Object: Object \"Nobody\" not found!"},
        {"<Play_SFX><strings><Target_ID>Nobody</Target_ID></strings></Play_SFX>",
         "ERROR:: Play_SFX: Object \"Nobody\" not found!"},
    });
    // A destroy event with an unknown target does not fall back on its owner, unlike some other
    // kinds that are given no usable target.
    EXPECT_FALSE(runner->IsDestroyed());
    EXPECT_EQ(Activated(), 0);
}

// A body that the physics world does not step: only the events move it.
const char* const kStillBody =
    "<Rigidbody><bools><Add_To_Physics>false</Add_To_Physics></bools></Rigidbody>";

// The runner, an entity with a body ("Crate") and one without ("Post"), side by side.
class MoveObjectRun : public LevelEventRun {
protected:
    MoveObjectRun() {
        LoadLevel(Gridbox(60, 40, IdentifierXml("Runner")) + Gridbox(70, 40, IdentifierXml("Crate") + kStillBody) +
                  Gridbox(80, 40, IdentifierXml("Post")));
    }

    // Returns a copy, so a position taken before a run keeps its value while the entity moves.
    Vector2D PositionOf(const std::string& id) { return Find(id).GetTransform().position; }
};

void ExpectNear(const Vector2D& actual, const Vector2D& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
}

struct MoveCase {
    const char* what;
    const char* movedBy;     // the entity whose queue runs the event
    std::string parameters;  // inside "Move_Object"
    const char* moved;       // the entity that moves
    Vector2D end;            // relative to the moved entity's position before the run
    bool endIsAbsolute;      // end is a world position instead
    // The result expected from Run: queue checks until the move has finished and left the queue.
    int queueChecks;
    Vector2D ownerShift;     // how far the owner ends up from where it was, when it is not the moved one
};

// All cases share one level, so each starts where the last one left the entities, and relative
// ends count from the position just before the run. At 60 steps a second a Duration of 1.99 is
// 119.4 steps and takes 120 checks; 0.24 is 14.4 steps and takes 15. The distance follows the
// Duration and not the whole steps: 0.1 * 1.99 = 0.199, where 120 full steps would give 0.2.
TEST_F(MoveObjectRun, MovesTheOwnerOrTheTargetToItsDestinationAndFinishesAfterDuration) {
    // Initial_Pos belongs to the owner even when another entity moves. In the Post case the Runner
    // ends up 0.3 further along x, while Post starts from its own place and covers just 0.1 * 0.24
    // = 0.024.
    const MoveCase cases[] = {
        {"a speed sets the destination, the saved one is ignored", "Runner",
         "<vec2ds>" + Vec2("Movement_Speed", 0.1f, 0.0f) + Vec2("Destination", 5.0f, 5.0f) +
             "</vec2ds><floats><Duration>1.99</Duration></floats>",
         "Runner", {0.199f, 0.0f}, false, 120, {}},
        {"without a speed the destination is a world position", "Runner",
         "<vec2ds>" + Vec2("Destination", 1.0f, 1.0f) + "</vec2ds><floats><Duration>0.99</Duration></floats>", "Runner",
         {1.0f, 1.0f}, true, 60, {}},
        {"the start is the owner shifted by Initial_Pos", "Runner",
         "<vec2ds>" + Vec2("Initial_Pos", 0.0f, 0.5f) + Vec2("Movement_Speed", 0.1f, 0.0f) +
             "</vec2ds><floats><Duration>0.49</Duration></floats>",
         "Runner", {0.049f, 0.5f}, false, 30, {}},
        {"a target with a body moves through its body", "Runner",
         "<vec2ds>" + Vec2("Movement_Speed", 0.0f, -0.2f) +
             "</vec2ds><floats><Duration>0.24</Duration></floats><strings><TargetID>Crate</TargetID></strings>",
         "Crate", {0.0f, -0.048f}, false, 15, {}},
        {"with a target the owner is still shifted by Initial_Pos", "Runner",
         "<vec2ds>" + Vec2("Initial_Pos", 0.3f, 0.0f) + Vec2("Movement_Speed", 0.1f, 0.0f) +
             "</vec2ds><floats><Duration>0.24</Duration></floats><strings><TargetID>Post</TargetID></strings>",
         "Post", {0.024f, 0.0f}, false, 15, {0.3f, 0.0f}},
        {"an owner with a body", "Crate",
         "<vec2ds>" + Vec2("Movement_Speed", -0.1f, 0.0f) + "</vec2ds><floats><Duration>0.24</Duration></floats>",
         "Crate", {-0.024f, 0.0f}, false, 15, {}},
        {"duration 0 arrives at the first update", "Runner",
         "<vec2ds>" + Vec2("Destination", 0.5f, 0.25f) + "</vec2ds><floats><Duration>0</Duration></floats>", "Runner",
         {0.5f, 0.25f}, true, 1, {}},
    };
    for (const MoveCase& move : cases) {
        // Run uses the queue of whichever entity runner points to, so this choice has to come
        // before the call.
        runner = &Find(move.movedBy);
        // Both positions are taken before the run, because the expected ends are offsets from
        // them.
        const Vector2D ownerBefore = runner->GetTransform().position;
        const Vector2D before = PositionOf(move.moved);
        EXPECT_EQ(Run("<Move_Object>" + move.parameters + "</Move_Object>"), move.queueChecks) << move.what;
        ExpectNear(PositionOf(move.moved), move.endIsAbsolute ? move.end : before + move.end, move.what);
        // When the owner is itself the moved entity, its end has been checked above and ownerShift
        // does not apply.
        if (runner != &Find(move.moved)) {
            ExpectNear(runner->GetTransform().position, ownerBefore + move.ownerShift, move.what);
        }
        // An entity with a body keeps its position twice, in the body and in the transform. The
        // move has to leave both at the same place.
        if (RigidBodyC* body = Find(move.moved).GetComponent<RigidBodyC>()) {
            ExpectNear(body->Position, PositionOf(move.moved), move.what);
        }
    }
}

struct EaseCase {
    bool easeIn;
    bool easeOut;
    // Part of the way covered after half the Duration. Easing in gives 0.5 * 0.5 = 0.25, easing
    // out gives 1 - 0.25 = 0.75, and with both the two halves mirror each other, so the middle is
    // reached at half time.
    float shareAtHalfTime;
};

TEST_F(MoveObjectRun, EasingDecidesTheShareCoveredAtHalfTime) {
    const EaseCase cases[] = {{false, false, 0.5f}, {true, false, 0.25f}, {false, true, 0.75f}, {true, true, 0.5f}};
    for (const EaseCase& ease : cases) {
        Entity& post = Find("Post");
        // Each case ends at (1, 1), so Post goes back to the origin first. From there to (1, 1)
        // each coordinate equals the share covered.
        post.GetTransform().position = Vector2D();
        const std::string events = "<Move_Object><vec2ds>" + Vec2("Destination", 1.0f, 1.0f) +
                                   "</vec2ds><floats><Duration>1</Duration></floats><bools><Ease_In>" +
                                   (ease.easeIn ? "true" : "false") + "</Ease_In><Ease_Out>" +
                                   (ease.easeOut ? "true" : "false") +
                                   "</Ease_Out></bools><strings><TargetID>Post</TargetID></strings></Move_Object>";
        const EventList templates = ReadEvents(events);
        runner->RunEvents(templates);
        // 30 steps are half of the one second that the move lasts.
        Steps(30);
        const std::string what = std::string("in ") + (ease.easeIn ? "yes" : "no") + ", out " +
                                 (ease.easeOut ? "yes" : "no");
        ExpectNear(post.GetTransform().position, {ease.shareAtHalfTime, ease.shareAtHalfTime}, what);
        // 1000 is an upper bound: Steps stops once the queue is empty, so the next case starts
        // without a leftover event.
        Steps(1000);
        ExpectNear(post.GetTransform().position, {1.0f, 1.0f}, what);
    }
}

TEST_F(MoveObjectRun, AMissingTargetIsLoggedAndTheNextEventRuns) {
    LogCapture log;
    const Vector2D post = PositionOf("Post");
    // The event with the missing target uses up one check and the second move, 14.4 steps long,
    // takes 15, which makes 16.
    EXPECT_EQ(Run("<Move_Object><vec2ds>" + Vec2("Destination", 1.0f, 1.0f) +
                  "</vec2ds><strings><TargetID>Nobody</TargetID></strings></Move_Object><Move_Object><vec2ds>" +
                  Vec2("Movement_Speed", 0.1f, 0.0f) +
                  "</vec2ds><floats><Duration>0.24</Duration></floats><strings><TargetID>Post</TargetID></strings>"
                  "</Move_Object>"),
              16);
    EXPECT_EQ(log.CountContaining("ERROR:: Move_Object: Object \"Nobody\" not found!"), 1);
    EXPECT_EQ(log.ErrorLines().size(), 1u);
    ExpectNear(PositionOf("Post"), post + Vector2D(0.024f, 0.0f), "the second move");
}

TEST_F(MoveObjectRun, ATargetFreedWhileMovingEndsTheMove) {
    const EventList templates = ReadEvents("<Move_Object><vec2ds>" + Vec2("Destination", 1.0f, 1.0f) +
                                           "</vec2ds><strings><TargetID>Crate</TargetID></strings></Move_Object>");
    runner->RunEvents(templates);
    // The move is still under way after ten steps, so the event has already worked with the crate
    // and now has to notice that it is gone.
    Steps(10);
    Find("Crate").Destroy();
    LogCapture log;
    // After this update the destroyed crate can no longer be found in the list. The log is
    // captured from before it, so the error is counted whenever it is written.
    list.UpdateEntities(kStep);
    EXPECT_EQ(list.FindEntity("Crate"), nullptr);
    // The move gives up at the next queue check instead of waiting out its remaining time.
    EXPECT_EQ(Steps(1000), 1);
    EXPECT_EQ(log.CountContaining("ERROR:: Move_Object: Moved object not found!"), 1);
}

// The runner with a creator of one template, and an entity without a creator.
class SpawnRun : public LevelEventRun {
protected:
    SpawnRun() {
        // The prefab is written before the level loads, so the file is there by the time the
        // creator needs the template it names.
        WriteTextFile("SaveFile/Prefabs/EventSpawned.xml",
                      "<Root><Prefab Name=\"EventSpawned\">" + IdentifierXml("Spawned") + "</Prefab></Root>");
        LoadLevel(Gridbox(60, 40,
                          IdentifierXml("Runner") + "<Creator><vecstrings><Objects size=\"1\"><Item0>EventSpawned"
                                                    "</Item0></Objects></vecstrings></Creator>") +
                  Gridbox(70, 40, IdentifierXml("Bare")));
    }

    // Level is the index into the creator's Objects. With one template in the list, 0 is the only
    // number that fits.
    std::string SpawnEvent(int level) {
        return "<Spawn_Item><ints><Level>" + std::to_string(level) + "</Level></ints></Spawn_Item>";
    }
    // Counts by id, since spawns from one template share it and FindEntity returns a single
    // entity. Entities without an identifier are passed over by the null check.
    int Spawned() {
        return static_cast<int>(std::count_if(list.GetEntities().begin(), list.GetEntities().end(),
                                              [](const std::unique_ptr<Entity>& entity) {
                                                  const IdentifierC* id = entity->GetComponent<IdentifierC>();
                                                  return id != nullptr && id->id == "Spawned";
                                              }));
    }
};

TEST_F(SpawnRun, TheOwnersCreatorSpawnsTheChosenTemplateAtTheOwner) {
    EXPECT_EQ(Run(SpawnEvent(0) + SpawnEvent(0)), 2);
    // The count follows an entity update, so a spawn that joins the list no earlier than that is
    // counted as well.
    list.UpdateEntities(kStep);
    EXPECT_EQ(Spawned(), 2);
    // Both spawns have the same id and the same place, so it does not matter which one is found.
    Entity* spawned = list.FindEntity("Spawned");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->GetTransform().position.x, runner->GetTransform().position.x);
    EXPECT_EQ(spawned->GetTransform().position.y, runner->GetTransform().position.y);
}

TEST_F(SpawnRun, ANumberOutsideTheTemplatesOrAnOwnerWithoutCreatorSpawnsNothingAndSaysSo) {
    LogCapture log;
    // With a single template, 5 lies past the end and -1 before the start. Each logs its own line
    // and takes one check.
    EXPECT_EQ(Run(SpawnEvent(5) + SpawnEvent(-1)), 2);
    EXPECT_EQ(log.CountContaining("ERROR:: CreateObject failed: object index not found!"), 2);
    // From here on Run uses the queue of an entity that has no creator.
    runner = &Find("Bare");
    EXPECT_EQ(Run(SpawnEvent(0)), 1);
    EXPECT_EQ(log.CountContaining("ERROR:: Cannot spawn an item without a CreatorC component!"), 1);
    EXPECT_EQ(log.ErrorLines().size(), 3u);
    list.UpdateEntities(kStep);
    EXPECT_EQ(Spawned(), 0);
}

// The player's components, with a body the physics world leaves alone.
const char* const kPlayer =
    "<Mesh/><Rigidbody><bools><Add_To_Physics>false</Add_To_Physics></bools></Rigidbody><Animator/><Controller/>"
    "<Sound/><Creator/><Shadow/><Player/>";

// The runner and a sign carrying a mesh with an offset, the player, and an entity without a mesh.
class PlayerEventRun : public LevelEventRun {
protected:
    // Prepares the shared audio once before the first test of this suite, as the player built from
    // kPlayer carries a Sound component.
    static void SetUpTestSuite() { Model::Instance()->GetAudio().Init(); }

    PlayerEventRun() {
        const std::string sign = "<Mesh><vec2ds><Offset x=\"0.01\" y=\"0.02\"/></vec2ds></Mesh>";
        LoadLevel(Gridbox(60, 40, IdentifierXml("Runner") + sign) + Gridbox(70, 40, IdentifierXml("Sign") + sign) +
                  Gridbox(80, 40, IdentifierXml("Player") + kPlayer) + Gridbox(90, 40, IdentifierXml("Bare")));
        // GetComponent gives null when the entity lacks the component, so tests that dereference
        // this pointer depend on the player having loaded.
        player = Find("Player").GetComponent<PlayerC>();
    }

    // Dereferences without a check, so it is meant for the entities loaded with a mesh and not for
    // Bare.
    MeshC& MeshOf(const char* id) { return *Find(id).GetComponent<MeshC>(); }

    PlayerC* player = nullptr;
};

struct PlayerState {
    bool crouched;
    bool controlsEnabled;
    bool flipped;
};

struct PlayerCommandCase {
    const char* events;
    PlayerState after;
};

void ExpectPlayerState(const PlayerC& player, const PlayerState& state, const std::string& what) {
    EXPECT_EQ(player.IsCrouched(), state.crouched) << what;
    EXPECT_EQ(player.AreControlsEnabled(), state.controlsEnabled) << what;
    EXPECT_EQ(player.IsFlipped(), state.flipped) << what;
}

TEST_F(PlayerEventRun, EachCommandReachesThePlayerAndFinishesAtTheNextQueueCheck) {
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->IsFlipped()); // it starts facing left
    // The commands build on each other, so their order matters. Crouching or standing up twice
    // changes nothing the second time, while Flip_Player toggles: from left to right, then back to
    // left. Disabling the controls leaves the other two flags as they are.
    const PlayerCommandCase cases[] = {
        {"<Crouch_Player/>", {true, true, true}},       {"<Crouch_Player/>", {true, true, true}},
        {"<Uncrouch_Player/>", {false, true, true}},    {"<Uncrouch_Player/>", {false, true, true}},
        {"<Flip_Player/>", {false, true, false}},       {"<Flip_Player/>", {false, true, true}},
        {"<Disable_Player/>", {false, false, true}},    {"<Enable_Player/>", {false, true, true}},
    };
    for (const PlayerCommandCase& command : cases) {
        EXPECT_EQ(Run(command.events), 1) << command.events;
        ExpectPlayerState(*player, command.after, command.events);
    }
}

TEST_F(PlayerEventRun, ThreeCommandsHandedOverTogetherTakeOneQueueCheckEach) {
    const EventList templates = ReadEvents("<Disable_Player/><Flip_Player/><Enable_Player/>");
    // RunEvents starts the first event at once, and each later one starts in the check that
    // finishes the one before it. Three instant events therefore need three checks: two that start
    // the second and third, and a last one that only takes the finished third out.
    runner->RunEvents(templates);
    ExpectPlayerState(*player, {false, false, true}, "the first starts as it is handed over");
    runner->UpdateEvents(kStep);
    ExpectPlayerState(*player, {false, false, false}, "the second at the first queue check");
    runner->UpdateEvents(kStep);
    ExpectPlayerState(*player, {false, true, false}, "the third at the second");
    // The third command has already taken effect here, but it stays in the queue until one more
    // check.
    EXPECT_TRUE(runner->HasEvents());
    runner->UpdateEvents(kStep);
    EXPECT_FALSE(runner->HasEvents());
}

struct FacingCase {
    const char* events;
    const char* follower;
    bool facingLeft;
    Vector2D offset;
};

TEST_F(PlayerEventRun, FollowPlayerFacingTurnsTheSpriteAndMirrorsItsOffsetOncePerTurn) {
    const char* const toSign = "<Follow_Player_Facing><strings><Object_ID>Sign</Object_ID></strings>"
                               "</Follow_Player_Facing>";
    const char* const toNobody = "<Follow_Player_Facing><strings><Object_ID>Nobody</Object_ID></strings>"
                                 "</Follow_Player_Facing>";
    // The player starts facing left, so the sign turns left and its offset x of 0.01 becomes
    // -0.01. Following again does not mirror it back. Flipping the player alone leaves the sign as
    // it was; the next follow turns it right, back to 0.01. After one more flip the player faces
    // left, and the event for Nobody turns its owner, the Runner.
    const FacingCase cases[] = {
        {toSign, "Sign", true, {-0.01f, 0.02f}},
        {toSign, "Sign", true, {-0.01f, 0.02f}},
        {"<Flip_Player/>", "Sign", true, {-0.01f, 0.02f}},
        {toSign, "Sign", false, {0.01f, 0.02f}},
        {"<Flip_Player/>", "Runner", false, {0.01f, 0.02f}},
        {toNobody, "Runner", true, {-0.01f, 0.02f}},
    };
    for (const FacingCase& facing : cases) {
        LogCapture log;
        EXPECT_EQ(Run(facing.events), 1) << facing.events;
        EXPECT_EQ(MeshOf(facing.follower).IsFacingLeft(), facing.facingLeft) << facing.events;
        ExpectNear(MeshOf(facing.follower).GetOffset(), facing.offset, facing.events);
        // This holds for Nobody too: an Object_ID that is not found counts as a request for the
        // owner and is not logged.
        EXPECT_TRUE(log.ErrorLines().empty()) << facing.events;
    }
}

// A level whose player entity has no player component (a debug controller stands in for it).
class StandInPlayerRun : public LevelEventRun {
protected:
    StandInPlayerRun() {
        // The Runner gets a mesh so that Follow_Player_Facing, which uses its owner when no
        // Object_ID is given, lacks nothing but the player component.
        LoadLevel(Gridbox(60, 40, IdentifierXml("Runner") + "<Mesh/>") +
                  Gridbox(80, 40, IdentifierXml("Player") + "<DebugController/>"));
    }
};

// EventRun is used without a level, so no entity named Player exists and Run takes a parsed list
// instead of XML text.
TEST_F(EventRun, PlayerKindsWithoutAPlayerSayWhatIsMissingAndFinish) {
    for (const char* kind : {"Crouch_Player", "Uncrouch_Player", "Flip_Player", "Disable_Player", "Enable_Player"}) {
        LogCapture log;
        EXPECT_EQ(Run(ReadEvents(std::string("<") + kind + "/>")), 1) << kind;
        EXPECT_EQ(log.CountContaining(std::string("ERROR:: ") + kind + ": Player not found!"), 1) << kind;
        EXPECT_EQ(log.ErrorLines().size(), 1u) << kind;
    }
}

TEST_F(StandInPlayerRun, PlayerKindsWithoutAPlayerComponentSayWhatIsMissingAndFinish) {
    std::vector<MissingCase> cases;
    for (const char* kind : {"Crouch_Player", "Uncrouch_Player", "Flip_Player", "Disable_Player", "Enable_Player",
                             "Follow_Player_Facing"}) {
        cases.push_back({std::string("<") + kind + "/>", std::string("ERROR:: ") + kind + ": Player component not found!"});
    }
    ExpectOneLineEach(cases);
}

TEST_F(PlayerEventRun, FollowPlayerFacingOnAnEntityWithoutMeshSaysSo) {
    // Bare can be found, so the event does not turn to its owner, whose mesh would hide the error.
    ExpectOneLineEach({{"<Follow_Player_Facing><strings><Object_ID>Bare</Object_ID></strings></Follow_Player_Facing>",
                        "ERROR:: Follow_Player_Facing: Mesh component not found!"}});
}

// A crate falling onto nothing and a box falling after it, in a world where every layer collides.
class StaticObjectRun : public LevelEventRun {
protected:
    StaticObjectRun() {
        std::string matrix = "<Collision_Matrix><bools>";
        // One flag per pair of layers; the loop follows the constant so that no pair is left
        // without a value when the number of layers changes.
        for (int pair = 0; pair < EntityList::kCollisionPairs; ++pair) {
            matrix += "<Pair>true</Pair>";
        }
        matrix += "</bools></Collision_Matrix>";
        const std::string falling = "<Rigidbody><bools><HasGravity>true</HasGravity></bools></Rigidbody>";
        LoadLevel(Gridbox(60, 40, IdentifierXml("Runner")) + Gridbox(70, 40, IdentifierXml("Crate") + falling) +
                      Gridbox(70, 44, IdentifierXml("Box") + falling),
                  matrix);
        // This has to come after LoadLevel, because the collision matrix is read from the list
        // that the load fills.
        physics().BuildLevel(list.GetCollisionMatrix());
    }
    ~StaticObjectRun() override {
        // The physics world is shared by all tests, so it is rebuilt with no colliding pairs. This
        // body runs before the base class is torn down, while the inherited list still exists.
        const bool none[EntityList::kCollisionPairs] = {};
        physics().BuildLevel(none);
    }

    static UPhysics& physics() { return Model::Instance()->GetPhysics(); }
    // Steps the physics world alone; no event queue is checked here.
    void PhysicsSteps(int steps) {
        for (int i = 0; i < steps; ++i) {
            physics().Step(kStep);
        }
    }
    RigidBodyC& BodyOf(const char* id) { return *Find(id).GetComponent<RigidBodyC>(); }
};

TEST_F(StaticObjectRun, AFallingCrateFreezesIntoTheLevelAndCarriesWhatLandsOnIt) {
    PhysicsSteps(20);
    RigidBodyC& crate = BodyOf("Crate");
    // Cells are numbered column * 80 + row, so 70 * 80 + 40 = 5640 is the cell the crate started
    // in. Smaller y is lower, so the crate was really falling before it is frozen.
    ASSERT_LT(crate.Position.y, GridIndexToWorld(70 * 80 + 40).y);
    LogCapture log;
    // The crate, an unknown id, an entity without a body and a plain variable, one check each. The
    // variable comes last to show that the two failures do not stop the queue.
    EXPECT_EQ(Run("<Add_Object_To_Quadtree><strings><Entity_ID>Crate</Entity_ID></strings></Add_Object_To_Quadtree>"
                  "<Add_Object_To_Quadtree><strings><Entity_ID>Nobody</Entity_ID></strings></Add_Object_To_Quadtree>"
                  "<Add_Object_To_Quadtree><strings><Entity_ID>Runner</Entity_ID></strings></Add_Object_To_Quadtree>"
                  "<Set_Global_Variable><strings><Variable_Name>After</Variable_Name></strings><floats><Value>1"
                  "</Value></floats></Set_Global_Variable>"),
              4);
    EXPECT_EQ(log.CountContaining("ERROR:: ObjectID not found! Are you sure the object exist?"), 1);
    EXPECT_EQ(log.CountContaining(
                  "ERROR:: Current object does not have a RigidBody! Unable to add as static to quadtree"),
              1);
    EXPECT_EQ(log.ErrorLines().size(), 2u);
    EXPECT_EQ(Model::Instance()->GetGlobalState().GetGlobalVariable("After"), 1);

    EXPECT_EQ(crate.Mass, 0.0f);
    // The query may return other bodies near the crate's box too, so the crate is looked for among
    // the results.
    const std::vector<RigidBodyC*> found = physics().GetStaticTree().Query(crate.GetBoundingBox());
    EXPECT_NE(std::find(found.begin(), found.end(), &crate), found.end());

    const Vector2D frozenAt = crate.Position;
    // 240 steps are four seconds, in which the box comes down on the crate. The exact comparison
    // shows that neither gravity nor the landing moves the crate.
    PhysicsSteps(240);
    EXPECT_EQ(crate.Position.x, frozenAt.x);
    EXPECT_EQ(crate.Position.y, frozenAt.y);
    RigidBodyC& box = BodyOf("Box");
    // Both boxes are the same size, so their positions lie half a height plus half a height apart,
    // which is one full height. The tolerance is wider than kNear to allow for a slight overlap or
    // gap at the contact.
    const float restingY = frozenAt.y + crate.GetBoundingBox().GetHeight();
    EXPECT_NEAR(box.Position.y, restingY, 0.002f);
}

} // namespace
