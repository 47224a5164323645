/*
 * Checks that a save point stores its position and runs its save events when the player touches
 * it, and that a level loaded after a death puts the player back at the stored place. Levels are
 * built from XML text, and the points' events set global variables that show which lists ran and
 * in what order. The respawn flag and position in the global state carry the request from one
 * level to the next.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameplayFiles.h"
#include "core/GlobalState.h"
#include "core/LevelGrid.h"
#include "core/Model.h"
#include "gameplay/SavePointC.h"
#include "physics/RigidBodyC.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

using namespace gameplay_xml;

namespace {

// The body is two tiles each way, so Placed needs both even flags for a save point.
std::string SavePoint(const std::string& saveEvents, const std::string& reviveEvents) {
    return "<SavePoint><vecEvents>" + Events("Interact_Event", saveEvents) + Events("Revive_Event", reviveEvents) +
           "</vecEvents></SavePoint>" + Body(2, 2);
}

const std::string kPlayer = "<Player/>" + Body(1, 2);
constexpr int kPlayerCell = 100;
// Two cells of one column, the upper one placed first.
constexpr int kUpperPoint = 1605;
constexpr int kLowerPoint = 1600;

// Where the level itself puts an object of the given size, without a respawn.
Vector2D Placed(int cell, bool evenWidth, bool evenHeight) {
    // The cell's world point suits an object of odd size; an even one is shifted by half a tile.
    // The player, 1 by 2, is shifted only in y.
    const Vector2D at = GridIndexToWorld(cell);
    return Vector2D(at.x - (evenWidth ? kTileWidth / 2.0f : 0.0f), at.y - (evenHeight ? kTileHeight / 2.0f : 0.0f));
}

// The values set for the name, in the order they were set.
std::vector<float> ValuesOf(const std::string& name) {
    std::vector<float> values;
    // A name may have several entries, so setting "order" to 1 and then 2 yields {1, 2} and shows
    // the sequence of the two event lists.
    for (const GlobalVariableEntry& entry : Model::Instance()->GetGlobalState().GetGlobalVariables()) {
        if (entry.name == name) {
            values.push_back(entry.value);
        }
    }
    return values;
}

class SavePointTest : public GameplayFiles {
protected:
    // A player and two save points in one column; each point's events set its own variables.
    std::unique_ptr<Space> LoadLevelWithPoints() {
        // The tests rely on this order: the player is entity 0, the upper point 1 and the lower
        // point 2. Saving at the upper point sets "order" to 2 and reviving sets it to 1.
        return LoadLevel("Level.xml", Gridbox(kPlayerCell, kPlayer) +
                                          Gridbox(kUpperPoint, SavePoint(SetVariable("order", 2) + SetVariable("upperSaved", 1),
                                                                         SetVariable("order", 1))) +
                                          Gridbox(kLowerPoint, SavePoint(SetVariable("lowerSaved", 1),
                                                                         SetVariable("lowerRevived", 1))));
    }
};

} // namespace

TEST_F(SavePointTest, TouchSavesOncePerContact) {
    std::unique_ptr<Space> space = LoadLevelWithPoints();
    EntityList& list = space->GetEntityList();
    Entity& player = *list.GetPlayer();
    Entity& point = *list.GetEntities()[2];
    Entity& other = *list.GetEntities()[1];
    const struct {
        const char* name;
        Entity* touching; // null: nothing touches in this step
        bool saves;
    } steps[] = {
        {"FirstTouch", &player, true},
        {"StillTouching", &player, false},
        {"Left", nullptr, false},
        {"TouchedAgain", &player, true},
        {"NotAPlayer", &other, false},
    };
    for (const auto& s : steps) {
        Global().ClearGlobalVariables();
        // The marker value is put back before each step, so a position left unchanged proves that
        // nothing was saved.
        Global().respawnPosition = Vector2D(GlobalState::kNoRespawn, GlobalState::kNoRespawn);
        if (s.touching != nullptr) {
            // Contacts are reported by hand, with no physics step. A step without a report ends
            // the contact, which is why the touch after "Left" saves again while "StillTouching"
            // does not.
            point.OnCollision(s.touching);
        }
        point.UpdateCollisions();
        list.UpdateEntities(EntityList::kStep);
        EXPECT_EQ(Variable("lowerSaved"), s.saves ? 1 : 0) << s.name;
        EXPECT_EQ(Global().respawnPosition.x, s.saves ? point.GetTransform().position.x : GlobalState::kNoRespawn)
            << s.name;
    }
    // The save point stores its own position, y included.
    point.GetComponent<SavePointC>()->Save();
    ExpectAt(Global().respawnPosition, point.GetTransform().position);
}

TEST_F(SavePointTest, ReloadAfterDeathRevivesAtTheFirstPointPlacedAtTheStoredX) {
    const Vector2D upper = Placed(kUpperPoint, true, true);
    const struct {
        const char* name;
        bool respawn;
        float storedX;
        bool revived;
    } cases[] = {
        {"Revived", true, upper.x, true},
        {"NoRespawnAsked", false, upper.x, false},
        {"NoPointAtThatX", true, upper.x + kTileWidth, false},
    };
    for (const auto& c : cases) {
        Global().ClearGlobalVariables();
        Global().respawn = c.respawn;
        // The stored y of 0.3 is not taken from the point, so the check below can tell a player
        // put at the stored position from one put at the point.
        Global().respawnPosition = Vector2D(c.storedX, 0.3f);
        std::unique_ptr<Space> space = LoadLevelWithPoints();
        EntityList& list = space->GetEntityList();
        // Loading uses up the request even when no point matches the stored x.
        EXPECT_FALSE(Global().respawn) << c.name;
        const Vector2D expected = c.revived ? Vector2D(upper.x, 0.3f) : Placed(kPlayerCell, false, true);
        ExpectAt(list.GetPlayer()->GetTransform().position, expected);
        // The transform and the body each hold a position, and the revival has to move both.
        ExpectAt(list.GetPlayer()->GetComponent<RigidBodyC>()->Position, expected);
        // Revive first; the save's list waits behind it in the point's queue.
        EXPECT_EQ(ValuesOf("order"), c.revived ? std::vector<float>{1.0f} : std::vector<float>{}) << c.name;
        // One step lets the waiting save list run, so {1} becomes {1, 2}.
        list.UpdateEntities(EntityList::kStep);
        EXPECT_EQ(ValuesOf("order"), c.revived ? (std::vector<float>{1.0f, 2.0f}) : std::vector<float>{}) << c.name;
        // The lower point has the same x but was placed second, so neither of its lists may run.
        EXPECT_EQ(Variable("lowerRevived") + Variable("lowerSaved"), 0) << c.name;
        if (c.revived) {
            // Reviving also saves, which replaces the stored y of 0.3 with the point's own.
            ExpectAt(Global().respawnPosition, upper);
        }
    }
}

TEST_F(SavePointTest, ALevelWithoutAPlayerKeepsTheRespawnForTheNextLoad) {
    Global().respawn = true;
    Global().respawnPosition = Placed(kLowerPoint, true, true);
    // The returned space is not kept, as the checks read only the global state. The stored
    // position matches this point, so the absence of a player is the one thing that prevents a
    // revival.
    LoadLevel("Menu.xml", Gridbox(kLowerPoint, SavePoint(SetVariable("saved", 1), SetVariable("revived", 1))));
    EXPECT_TRUE(Global().respawn);
    EXPECT_EQ(Variable("saved") + Variable("revived"), 0);
}
