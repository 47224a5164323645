/*
 * Tests doors that lead from one level to another. Small levels are written as XML strings and
 * loaded into a Space, and a door is used by calling Transit; what it did is read from the global
 * state (levelChangeRequested, nextSceneFile, doorId) and from variables that its event lists set.
 * That global state outlives a Space, which is how the next level learns at which door the player
 * arrives, and why the table-driven tests set it afresh for each case. The last test goes through
 * the game's own level files instead of generated ones.
 */
#include <functional>
#include <memory>
#include <string>

#include "GameplayFiles.h"
#include "core/LevelGrid.h"
#include "events/EventObject.h"
#include "gameplay/InteractableC.h"
#include "gameplay/LevelTransitC.h"
#include "physics/RigidBodyC.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

using namespace gameplay_xml;

namespace {

// Event XML for a door's three lists: run when an enabled door is used, when a disabled one is
// used, and when the player arrives at it. Each string may hold several events one after the
// other.
struct DoorLists {
    std::string used;
    std::string whenDisabled;
    std::string arrival;
};

// The id is both the number a used door leaves in doorId and the number by which an arriving
// player is matched to a door.
std::string Door(int id, bool enabled, const DoorLists& lists) {
    return "<LevelTransit><bools><Enabled>" + std::string(enabled ? "true" : "false") +
           "</Enabled></bools><ints><Door_ID>" + std::to_string(id) + "</Door_ID></ints><vecEvents>" +
           Events("Event_List", lists.used) + Events("Events_When_Disabled", lists.whenDisabled) +
           Events("Spawn_Events", lists.arrival) + "</vecEvents></LevelTransit>";
}

std::string SwitchLevels(const std::string& level, int door) {
    return "<Switch_Levels><strings><Level>" + level + "</Level></strings><ints><Door_ID>" + std::to_string(door) +
           "</Door_ID></ints></Switch_Levels>";
}

// Activating the object calls Enable on a LevelTransit component, so a test can open a door
// through the event system instead of setting its field.
const std::string kEnableOnActivate =
    "<EventObject><vecEvents><ActivateEvent><Activate_Function><strings><Object_ID/></strings><callableFunctions>"
    "<Function componentType=\"LevelTransit\"><Enable/></Function></callableFunctions></Activate_Function>"
    "</ActivateEvent></vecEvents></EventObject>";

// The door's prompt: says when it is used.
const std::string kPrompt = "<Interact><bools><Has_Sound>false</Has_Sound></bools><vecEvents>" +
                            Events("Interact_Trigger", SetVariable("prompted", 1)) + "</vecEvents></Interact>";

const std::string kPlayer = Identified("Player") + "<Player/>" + Body(1, 2);

class LevelTransitTest : public GameplayFiles {
protected:
    // The new level replaces the one in space_, which destroys the old door, so a reference from
    // an earlier call must not be used after the next. The door has to be the first entity, which
    // holds because it is the only object in the level.
    LevelTransitC& LoadDoor(const std::string& components) {
        space_ = LoadLevel("Door.xml", Gridbox(400, components));
        return *space_->GetEntityList().GetEntities().front()->GetComponent<LevelTransitC>();
    }

    static Entity& Player(Space& space) { return *space.GetEntityList().GetPlayer(); }

    std::unique_ptr<Space> space_;
};

} // namespace

// An enabled door runs its used list and writes its own number to doorId; a disabled door runs the
// other list and leaves doorId at 7. An enabled door with no events also leaves 7, although its
// number is 2, so the number is written only when there is a list to run.
TEST_F(LevelTransitTest, UsingTheDoorRunsTheListItsStateChooses) {
    const std::string next = Folder() + "/Next.xml";
    const struct {
        const char* name;
        bool enabled;
        DoorLists lists;
        bool requested;
        int door; // the target door afterwards; it was 7 before
        int usedValue;
        int disabledValue;
    } cases[] = {
        // The door's number is written after the switch event has started, and wins.
        {"Enabled", true, {SwitchLevels(next, 5) + SetVariable("used", 1), SetVariable("disabled", 1), ""}, true, 2, 0, 0},
        {"EnabledWithoutEvents", true, {"", SetVariable("disabled", 1), ""}, false, 7, 0, 0},
        {"Disabled", false, {SwitchLevels(next, 5) + SetVariable("used", 1), SetVariable("disabled", 1), ""}, false, 7, 0, 1},
    };
    for (const auto& c : cases) {
        LevelTransitC& door = LoadDoor(Door(2, c.enabled, c.lists));
        Global().ClearGlobalVariables();
        Global().levelChangeRequested = false;
        // 7 differs from the door's 2 and the event's 5, so the value found afterwards tells who
        // wrote it last.
        Global().doorId = 7;
        // Only the first event of a list runs within this call. That is why used is still 0
        // afterwards in the Enabled case, where SetVariable comes second, while disabled is
        // already 1 in the Disabled case, where it comes first.
        door.Transit();
        EXPECT_EQ(Global().levelChangeRequested, c.requested) << c.name;
        EXPECT_EQ(Global().doorId, c.door) << c.name;
        EXPECT_EQ(Variable("used"), c.usedValue) << c.name;
        EXPECT_EQ(Variable("disabled"), c.disabledValue) << c.name;
        if (c.requested) {
            EXPECT_EQ(Global().nextSceneFile, next) << c.name;
            // The rest of the list follows in the next steps.
            space_->GetEntityList().UpdateEntities(EntityList::kStep);
            EXPECT_EQ(Variable("used"), 1) << c.name;
        }
    }
}

TEST_F(LevelTransitTest, EnableCallableOpensADisabledDoorAndSilencesItsInteractable) {
    LevelTransitC& door = LoadDoor(Door(3, false, {SwitchLevels(Folder() + "/Next.xml", 3), SetVariable("disabled", 1), ""}) +
                                   kEnableOnActivate + kPrompt);
    Entity& owner = *door.GetOwner();
    InteractableC& prompt = *owner.GetComponent<InteractableC>();
    // Each use's list runs to its end before the next use.
    const auto use = [&owner](const std::function<void()>& action) {
        action();
        for (int step = 0; step < 10 && owner.HasEvents(); ++step) {
            owner.UpdateEvents(EntityList::kStep);
        }
    };
    use([&door] { door.Transit(); });
    EXPECT_FALSE(Global().levelChangeRequested);
    EXPECT_EQ(Variable("disabled"), 1);
    use([&prompt] { prompt.Interact(false); });
    EXPECT_EQ(Variable("prompted"), 1);

    use([&owner] { owner.GetComponent<EventObject>()->Activate(); });
    EXPECT_TRUE(door.Enabled);
    // prompted is still 1 from the first use, so it has to be cleared for the 0 below to show that
    // the trigger did not run.
    Global().ClearGlobalVariables();
    use([&prompt] { prompt.Interact(false); });
    EXPECT_EQ(Variable("prompted"), 0);
    use([&door] { door.Transit(); });
    EXPECT_TRUE(Global().levelChangeRequested);
    EXPECT_EQ(Global().doorId, 3);
}

// Plays the change in two halves: the first level only requests it, and loading the second places
// the player. The second level holds door 3 before door 1 and a further door 1 after it, so the
// variables show that the number decides and that the first match wins.
TEST_F(LevelTransitTest, DoorSwitchesLevelAndThePlayerArrivesAtTheDoorOfTheSameNumber) {
    const std::string second = Folder() + "/Second.xml";
    Write("Second.xml",
          "<Root>" + Gridbox(100, kPlayer) + Gridbox(900, Door(3, true, {"", "", SetVariable("door3", 1)}) + Body(2, 4)) +
              Gridbox(1500, Door(1, true, {"", "", SetVariable("door1", 1)}) + Body(2, 4)) +
              Gridbox(2100, Door(1, true, {"", "", SetVariable("secondDoor1", 1)}) + Body(2, 4)) + "</Root>");
    std::unique_ptr<Space> first =
        LoadLevel("First.xml", Gridbox(400, kPlayer) + Gridbox(600, Door(1, true, {SwitchLevels(second, 1), "", ""})));
    first->GetEntityList().GetEntities().back()->GetComponent<LevelTransitC>()->Transit();
    ASSERT_TRUE(Global().levelChangeRequested);
    ASSERT_EQ(Global().nextSceneFile, second);
    ASSERT_EQ(Global().doorId, 1);
    first.reset();

    std::unique_ptr<Space> next = LoadFile(Global().nextSceneFile);
    // Entities keep the order of the file: the player is 0, door 3 is 1 and the first door 1 is 2.
    const Entity& door = *next->GetEntityList().GetEntities()[2];
    ASSERT_EQ(door.id, 1500);
    // On the door's bottom edge: door 4 tiles high, player 2.
    const Vector2D expected(door.GetTransform().position.x,
                            door.GetTransform().position.y - 2.0f * kTileHeight + 1.0f * kTileHeight);
    ExpectAt(Player(*next).GetTransform().position, expected);
    ExpectAt(Player(*next).GetComponent<RigidBodyC>()->Position, expected);
    EXPECT_EQ(Variable("door1"), 1);
    EXPECT_EQ(Variable("door3"), 0);
    EXPECT_EQ(Variable("secondDoor1"), 0);
}

// An unknown number, -1 and a level without a player must all leave doorId alone and run no
// arrival events. In the last case door 3 does exist, so it is the missing player that stops them.
TEST_F(LevelTransitTest, ATargetDoorThatIsMissingLeavesThePlayerWhereTheLevelPutsIt) {
    const std::string doors = Gridbox(900, Door(3, true, {"", "", SetVariable("arrived", 1)}) + Body(2, 4));
    const struct {
        const char* name;
        std::string level;
        int door;
    } cases[] = {
        {"NoSuchDoor", Gridbox(100, kPlayer) + doors, 4},
        {"NoDoorWanted", Gridbox(100, kPlayer) + doors, -1},
        {"NoPlayer", doors, 3},
    };
    for (const auto& c : cases) {
        Global().ClearGlobalVariables();
        Global().doorId = c.door;
        std::unique_ptr<Space> space = LoadLevel("Level.xml", c.level);
        EXPECT_EQ(Variable("arrived"), 0) << c.name;
        EXPECT_EQ(Global().doorId, c.door) << c.name;
        if (Entity* player = space->GetEntityList().GetPlayer()) {
            ExpectAt(player->GetTransform().position, Vector2D(GridIndexToWorld(100).x, GridIndexToWorld(100).y - kTileHeight / 2.0f));
        }
    }
}

// Level0's door leads into Level1 and Level1's first door back; Level1's last door leads into Level2,
// whose first door leads back there and whose last door leads on to Level3, whose first door leads back
// and whose last door ends the game at the main menu.
TEST_F(LevelTransitTest, TheGamesLevelsLeadIntoEachOtherThroughTheirDoors) {
    Model::Instance()->GetConfig().prefabDirectory = "Savefile/Prefabs/";
    const struct {
        const char* from;
        int door;
        const char* to;
        bool level;
    } trips[] = {{"SaveFile/Level0.xml", 1, "SaveFile/Level1.xml", true},
                 {"SaveFile/Level1.xml", 1, "SaveFile/Level0.xml", true},
                 {"SaveFile/Level1.xml", 2, "SaveFile/Level2.xml", true},
                 {"SaveFile/Level2.xml", 2, "SaveFile/Level1.xml", true},
                 {"SaveFile/Level2.xml", 3, "SaveFile/Level3.xml", true},
                 {"SaveFile/Level3.xml", 3, "SaveFile/Level2.xml", true},
                 {"SaveFile/Level3.xml", 2, "SaveFile/MainMenu.xml", false}};
    for (const auto& trip : trips) {
        Global().levelChangeRequested = false;
        Global().doorId = -1;
        std::unique_ptr<Space> level = LoadFile(trip.from);
        LevelTransitC* used = nullptr;
        for (Component* door : level->GetEntityList().GetComponents(ComponentTypes::LevelTransit)) {
            auto* transit = static_cast<LevelTransitC*>(door);
            // Among doors with the same number the last one is used here, whereas the arrival
            // search below takes the first, as loading a level does.
            used = transit->Door_ID == trip.door ? transit : used;
        }
        ASSERT_NE(used, nullptr) << trip.from << " has no door " << trip.door;
        used->Transit();
        // The switch event may stand behind others in the door's list, so the level runs on for up
        // to 300 steps until the change is requested.
        for (int step = 0; step < 300 && !Global().levelChangeRequested; ++step) {
            level->GetEntityList().UpdateEntities(EntityList::kStep);
        }
        ASSERT_TRUE(Global().levelChangeRequested) << trip.from;
        EXPECT_EQ(Global().nextSceneFile, trip.to) << trip.from;
        const int doorId = Global().doorId;
        EXPECT_EQ(doorId, trip.door) << trip.from;
        level.reset();
        // The menu is not a level, so the arrival checks do not apply.
        if (!trip.level) {
            continue;
        }

        std::unique_ptr<Space> next = LoadFile(Global().nextSceneFile);
        const LevelTransitC* arrival = nullptr;
        for (const Component* door : next->GetEntityList().GetComponents(ComponentTypes::LevelTransit)) {
            const auto* transit = static_cast<const LevelTransitC*>(door);
            arrival = arrival == nullptr && transit->Door_ID == doorId ? transit : arrival;
        }
        ASSERT_NE(arrival, nullptr) << trip.to << " has no door " << doorId;
        ASSERT_NE(next->GetEntityList().GetPlayer(), nullptr) << trip.to;
        const Entity& door = *arrival->GetOwner();
        const Entity& player = Player(*next);
        // The position is the centre of the hitbox, so half its height down gives the edge on
        // which player and door must agree.
        const float doorBottom = door.GetTransform().position.y - door.GetComponent<RigidBodyC>()->GetHitboxSize().y / 2.0f;
        const float playerBottom =
            player.GetTransform().position.y - player.GetComponent<RigidBodyC>()->GetHitboxSize().y / 2.0f;
        EXPECT_FLOAT_EQ(player.GetTransform().position.x, door.GetTransform().position.x) << trip.to;
        EXPECT_NEAR(playerBottom, doorBottom, 1e-6f) << trip.to;
        EXPECT_TRUE(door.HasEvents()) << trip.to << ": the door's arrival events run";
    }
}
