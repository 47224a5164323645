/*
 * Checks the round trip of marked component members through the global state. Destroying an entity
 * whose components have Save_State set and an entity list files their values under the level name
 * and entity id; ApplySavedValues then copies them into a freshly built entity. A value finds its
 * member by its kind, the member's index within that kind, the component type and the component's
 * ordinal. The store is reached through Model and shared by the tests, so the fixture empties it
 * first.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "core/Model.h"
#include "world/Component.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/SavedValues.h"

namespace {

// Marks one member of each kind for saving.
class KeeperC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Pickup;

    // With one marked member per kind, 0 is the one valid member index for each kind.
    KeeperC() {
        SetType(kType);
        AddSavedValue(&position);
        AddSavedValue(&taken);
        AddSavedValue(&charge);
        AddSavedValue(&count);
    }

    Vector2D position{};
    bool taken = false;
    float charge = 0.0f;
    int count = 0;
};

constexpr const char* kLevel = "SaveFile/Level1.xml";
constexpr int kId = 411;

class SavedValues : public ::testing::Test {
protected:
    void SetUp() override {
        // An entity still alive at the end of a test saves as it is destroyed, so the store may
        // hold entries when the next test starts.
        Global().ClearAllSavedValues();
        list_.SetLevelName(kLevel);
    }
    static GlobalState& Global() { return Model::Instance()->GetGlobalState(); }

    // An entity of the level with two keepers, as the level reader builds it.
    std::unique_ptr<Entity> Build(bool saveState) {
        auto entity = std::make_unique<Entity>();
        entity->id = kId;
        entity->SetEntityList(&list_);
        tinyxml2::XMLDocument document;
        const std::string xml = std::string("<k><bools><Save_State>") + (saveState ? "true" : "false") +
                                "</Save_State></bools></k>";
        for (int i = 0; i < 2; ++i) {
            auto keeper = std::make_unique<KeeperC>();
            keeper->Load(ParseRoot(document, xml.c_str()));
            keeper->SetEntityList(&list_);
            entity->AddComponent(std::move(keeper));
        }
        return entity;
    }

    static KeeperC& Keeper(Entity& entity, int ordinal) { return *entity.GetComponent<KeeperC>(ordinal); }

    // Entities point to this list; as locals of the test bodies they are destroyed before it.
    EntityList list_;
};

TEST_F(SavedValues, ComeBackIntoTheComponentsTheyCameFromAfterAReload) {
    auto played = Build(true);
    KeeperC& first = Keeper(*played, 0);
    KeeperC& second = Keeper(*played, 1);
    first.position = Vector2D(0.1f, 0.2f);
    first.count = 3;
    second.taken = true;
    second.charge = 0.75f;
    second.count = 7;
    // Destruction is what saves the values, so it must come before they are applied to the
    // reloaded entity.
    played.reset();

    auto reloaded = Build(true);
    // Capturing starts after the save, so the 8 lines counted below are loads alone: two keepers
    // with four members each.
    LogCapture log;
    ApplySavedValues(Global().LevelValues(kLevel)[kId], *reloaded);
    EXPECT_FLOAT_EQ(Keeper(*reloaded, 0).position.x, 0.1f);
    EXPECT_EQ(Keeper(*reloaded, 0).count, 3);
    EXPECT_FALSE(Keeper(*reloaded, 0).taken);
    EXPECT_TRUE(Keeper(*reloaded, 1).taken);
    EXPECT_FLOAT_EQ(Keeper(*reloaded, 1).charge, 0.75f);
    EXPECT_EQ(Keeper(*reloaded, 1).count, 7);
    EXPECT_EQ(log.CountContaining(":: Pickup id 411 loaded value 7"), 1);
    EXPECT_EQ(log.Lines().size(), 8u);
}

TEST_F(SavedValues, AreKeptOnlyWhenSaveStateIsSetAndOnlyWithAList) {
    Build(false).reset();
    EXPECT_TRUE(Global().GetSavedValues().empty());

    auto orphan = Build(true);
    // Entity and components each hold their own list pointer, so both are cleared; Save_State
    // stays true, which leaves the missing list as the one reason not to save.
    orphan->SetEntityList(nullptr);
    for (const auto& component : orphan->GetComponents()) {
        component->SetEntityList(nullptr);
    }
    orphan.reset();
    EXPECT_TRUE(Global().GetSavedValues().empty());

    LogCapture log;
    Build(true).reset();
    EXPECT_EQ(Global().GetSavedValues().at(kLevel).at(kId).ints.size(), 2u);
    EXPECT_EQ(log.CountContaining(":: Pickup id 411 saved value "), 8);
}

TEST_F(SavedValues, WithNoComponentOrMemberToGoToAreLoggedAndSkipped) {
    EntitySavedValues values;
    // The braces hold the value, the member index within its kind, the component type and the
    // component's ordinal.
    values.ints.push_back({5, 0, ComponentTypes::Pickup, 2});     // a third keeper that is not there
    values.floats.push_back({1.5f, 3, ComponentTypes::Pickup, 0}); // past the marked floats
    values.bools.push_back({true, -1, ComponentTypes::Pickup, 0});
    values.vec2ds.push_back({Vector2D(1, 1), 0, 999, 0});          // no such component type
    auto entity = Build(true);
    LogCapture log;
    ApplySavedValues(values, *entity);
    EXPECT_EQ(log.CountContaining("ERROR:: "), 4);
    EXPECT_EQ(Keeper(*entity, 0).charge, 0.0f);
    EXPECT_FALSE(Keeper(*entity, 0).taken);
}

TEST_F(SavedValues, ClearingALevelKeepsItsEntries) {
    Build(true).reset();
    Global().ClearLevelValues(kLevel);
    // at() throws for a missing key, so this line also proves that the level and entity entries
    // outlive the clearing.
    const EntitySavedValues& values = Global().GetSavedValues().at(kLevel).at(kId);
    EXPECT_TRUE(values.ints.empty() && values.floats.empty() && values.bools.empty() && values.vec2ds.empty());
}

} // namespace
