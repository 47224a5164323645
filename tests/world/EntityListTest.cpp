/*
 * Loads small level texts into an EntityList and checks grid settings, cell numbering, placement,
 * the choice of player, respawning and removal. Load parses the text, builds a new list and runs
 * SetupComponents, after which the tests look at entities by their position in the list. The
 * global state of Model and the current level grid outlive a single list, so SetUp resets the
 * respawn data and one test loads two levels in a row on purpose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <tinyxml2.h>

#include "WorldTestSupport.h"
#include "core/LevelGrid.h"
#include "core/Model.h"
#include "physics/RigidBodyC.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

namespace {

// 22 columns of 10 rows make 220 cells, so the valid numbers are 0 to 219.
const char* kSettings22x10 = R"(<Windows><Prefabs><vec2ds><Grid_WH x="22" y="10"/></vec2ds></Prefabs></Windows>)";

std::string Body(float width, float height, bool addToPhysics = false) {
    return "<Rigidbody><bools><Add_To_Physics>" + std::string(addToPhysics ? "true" : "false") +
           "</Add_To_Physics></bools><vec2ds><Hitbox_Size x=\"" + std::to_string(width) + "\" y=\"" +
           std::to_string(height) + "\"/></vec2ds></Rigidbody>";
}

std::string Identified(const std::string& id) { return "<Identifier><strings><ID>" + id + "</ID></strings></Identifier>"; }

// Loads a level text into a fresh list and sets it up.
class EntityListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Model is one instance for the whole process; respawn data left by an earlier test would
        // otherwise move the player of the next level.
        GlobalState& global = Model::Instance()->GetGlobalState();
        global.respawn = false;
        global.respawnPosition = Vector2D(GlobalState::kNoRespawn, GlobalState::kNoRespawn);
        global.doorId = -1;
    }

    // Replaces the list of the previous call, so references to the old list or its entities must
    // not be used afterwards. The level is loaded before SetupComponents, which needs the entities
    // to be there.
    EntityList& Load(const std::string& text) {
        document_.Clear();
        EXPECT_EQ(document_.Parse(text.c_str()), tinyxml2::XML_SUCCESS);
        list_ = std::make_unique<EntityList>();
        list_->SetLevelName("SaveFile/EntityListTest.xml");
        list_->LoadLevel(document_);
        list_->SetupComponents();
        return *list_;
    }

    // An index past the end throws and fails the test.
    Entity& At(std::size_t i) const { return *list_->GetEntities().at(i); }

    tinyxml2::XMLDocument document_;
    std::unique_ptr<EntityList> list_;
};

void ExpectAt(const Entity& entity, float x, float y) {
    EXPECT_NEAR(entity.GetTransform().position.x, x, 1e-5f) << "id " << entity.id;
    EXPECT_NEAR(entity.GetTransform().position.y, y, 1e-5f) << "id " << entity.id;
}

} // namespace

TEST_F(EntityListTest, LevelAfterDeclarationAndCommentLoadsOnTheDefaultGrid) {
    LogCapture log;
    // Cells are numbered up each column from the lower left: with 80 rows, 79 is the top of column
    // 0 and 80 the bottom of column 1. The x of cell 0 is half a tile minus half of 137 tiles, or
    // -68 * 0.01459 = -0.992120.
    EntityList& list = Load("<?xml version=\"1.0\"?>\n<!-- written by hand -->\n<Root><EditorLayers/><Windows/>"
                            "<Gridbox Number=\"0\"/><Gridbox Number=\"80\"><Transform/></Gridbox>"
                            "<Gridbox Number=\"79\"><Bogus/>" + Identified("top") + "</Gridbox>"
                            "<Other/></Root>");
    ASSERT_EQ(list.GetEntities().size(), 4u);
    ExpectAt(At(0), -0.992120f, -0.9875f);
    ExpectAt(At(1), -0.977530f, -0.9875f);
    ExpectAt(At(2), -0.992120f, 0.9875f);
    // Every element after the first Gridbox is an entity; an absent Number is cell 0.
    EXPECT_EQ(At(3).id, 0);
    // Naming the transform in the XML does not add a second one. The next entity has no such
    // element and still counts two: its transform and the identifier, with Bogus dropped.
    EXPECT_EQ(At(1).GetComponents().size(), 1u);
    EXPECT_EQ(At(2).GetComponents().size(), 2u);
    EXPECT_EQ(list.FindEntity("top"), &At(2));
    // Part of an id is not a match.
    EXPECT_EQ(list.FindEntity("to"), nullptr);
    EXPECT_EQ(log.CountContaining("Component name(Bogus) does not exist in the library!"), 1);
}

TEST_F(EntityListTest, MissingOrBrokenSettingsKeepTheDefaultGrid) {
    const struct {
        const char* windows;
        float columns;
        float rows;
        int errors;
    } cases[] = {
        {kSettings22x10, 22.0f, 10.0f, 0},
        {"", 137.0f, 80.0f, 0},
        {"<Windows/>", 137.0f, 80.0f, 0},
        {"<Windows><Prefabs/></Windows>", 137.0f, 80.0f, 0},
        {R"(<Windows><Prefabs><vec2ds><Grid_WH x="0" y="0"/></vec2ds><floats><Level_Zoom>0</Level_Zoom></floats></Prefabs></Windows>)",
         137.0f, 80.0f, 2},
    };
    for (const auto& c : cases) {
        // The level before had a grid of its own.
        Load(std::string("<Root>") + kSettings22x10 + "</Root>");
        // Created after the first load, so only errors from the level under test are counted.
        LogCapture log;
        Load(std::string("<Root>") + c.windows + "<Gridbox Number=\"10\"/></Root>");
        // The earlier level left a 22 by 10 grid behind, so reading 137 by 80 here shows that the
        // defaults were really restored.
        EXPECT_EQ(CurrentLevelGrid().columns, c.columns) << c.windows;
        EXPECT_EQ(CurrentLevelGrid().rows, c.rows) << c.windows;
        EXPECT_EQ(static_cast<int>(log.ErrorLines().size()), c.errors) << c.windows;
        // Number 10 lies in a different place on each grid: with 10 rows it is column 1, row 0,
        // and with 80 rows column 0, row 10.
        const float row = c.rows == 10.0f ? 0.0f : 10.0f;
        const float column = c.rows == 10.0f ? 1.0f : 0.0f;
        ExpectAt(At(0), (column + 0.5f) * kTileWidth - c.columns * kTileWidth / 2.0f,
                 (row + 0.5f) * kTileHeight - c.rows * kTileHeight / 2.0f);
    }
}

TEST_F(EntityListTest, NumbersOutsideTheGridOrNotWholeNumbersAreSkippedWithALogLine) {
    LogCapture log;
    // Of the eight numbers only 219, the last of the 220 cells, is accepted. The other seven are
    // each logged once: two lie outside the range, and the rest are not plain whole numbers, which
    // includes trailing letters, a fraction and even a leading space.
    EntityList& list = Load(std::string("<Root>") + kSettings22x10 +
                            "<Gridbox Number=\"-1\"/><Gridbox Number=\"220\"/><Gridbox Number=\"x\"/>"
                            "<Gridbox Number=\"1e30\"/><Gridbox Number=\"12abc\"/><Gridbox Number=\"3.5\"/>"
                            "<Gridbox Number=\" 7\"/><Gridbox Number=\"219\"/></Root>");
    ASSERT_EQ(list.GetEntities().size(), 1u);
    EXPECT_EQ(At(0).id, 219);
    EXPECT_EQ(log.CountContaining("Object id too big for grid!"), 7);
    EXPECT_EQ(log.CountContaining("Object id too big for grid! (Number \"12abc\")"), 1);
}

TEST_F(EntityListTest, CollisionMatrixTakesTheFirst36ExactBooleans) {
    std::string bools;
    // One checkbox too many is written, and the one with index 36 must simply be ignored.
    for (int i = 0; i < 37; ++i) {
        // Index 3 says True with a capital, which does not count as true. The expectation below
        // therefore stays false for every odd index.
        const char* text = i == 3 ? "True" : (i % 2 == 0 ? "true" : "false");
        bools += "<checkbox" + std::to_string(i) + ">" + text + "</checkbox" + std::to_string(i) + ">";
    }
    EntityList& list = Load("<Root><Windows><Collision_Matrix><bools>" + bools + "</bools></Collision_Matrix></Windows></Root>");
    for (int i = 0; i < EntityList::kCollisionPairs; ++i) {
        EXPECT_EQ(list.GetCollisionMatrix()[i], i % 2 == 0) << i;
    }
}

TEST_F(EntityListTest, EvenBodiesShiftByHalfATileAndPlayersReplaceDebugControllers) {
    EntityList& list = Load("<Root><Gridbox Number=\"0\">" + Body(2, 1) + "</Gridbox><Gridbox Number=\"80\">" +
                            Body(1, 2) + "<DebugController/></Gridbox><Gridbox Number=\"160\">" + Body(1, 1) +
                            "<DebugController/></Gridbox><Gridbox Number=\"240\"><Player/></Gridbox></Root>");
    // A width of 2 moves the body left by half a tile, 0.01459 / 2 = 0.007295; a height of 2 moves
    // the next one down by 0.025 / 2 = 0.0125. Odd sizes stay on the cell centre, as the 1 by 1
    // body shows.
    ExpectAt(At(0), -0.992120f - 0.007295f, -0.9875f);
    ExpectAt(At(1), -0.977530f, -0.9875f - 0.0125f);
    ExpectAt(At(2), -0.962940f, -0.9875f);
    // The Player entity wins although two debug controllers come before it in the level.
    EXPECT_EQ(list.GetPlayer(), &At(3));

    EntityList& controllers = Load("<Root><Gridbox Number=\"80\"><DebugController/></Gridbox>"
                                   "<Gridbox Number=\"160\"><DebugController/></Gridbox></Root>");
    // Without a Player the first debug controller is used, not the last.
    EXPECT_EQ(controllers.GetPlayer(), &At(0));
}

TEST_F(EntityListTest, RespawnChoosesTheSavePointWherePlacementPutIt) {
    // A 2 x 2 save point sits half a tile left of its cell centre; the stored x is that shifted x.
    const std::string level = "<Root><Gridbox Number=\"400\"><SavePoint/>" + Body(2, 2) +
                              "</Gridbox><Gridbox Number=\"800\"><Player/>" + Body(1, 2) + "</Gridbox></Root>";
    const Vector2D cell = GridIndexToWorld(400);
    GlobalState& global = Model::Instance()->GetGlobalState();
    const struct {
        float storedX;
        bool moved;
    } cases[] = {{cell.x - kTileWidth / 2.0f, true}, {cell.x, false}};
    // The first case stores the shifted x and matches the save point, so the player is put at
    // exactly the stored position. The second stores the unshifted cell centre, half a tile away,
    // and the player stays where the level placed it.
    for (const auto& c : cases) {
        // Has to be set before each Load, because loading clears the flag whether or not a save
        // point matched.
        global.respawn = true;
        global.respawnPosition = Vector2D(c.storedX, 0.25f);
        EntityList& list = Load(level);
        ASSERT_NE(list.GetPlayer(), nullptr);
        const Vector2D player = list.GetPlayer()->GetTransform().position;
        EXPECT_EQ(player.x == c.storedX && player.y == 0.25f, c.moved) << c.storedX;
        EXPECT_FALSE(global.respawn);
    }
}

TEST_F(EntityListTest, DestroyedEntitiesLeaveTheListAndTheIndexInTheirStep) {
    EntityList& list = Load("<Root><Gridbox Number=\"1\">" + Identified("a") + "</Gridbox><Gridbox Number=\"2\">" +
                            Identified("b") + "</Gridbox><Gridbox Number=\"3\">" + Identified("c") + "</Gridbox></Root>");
    list.FindEntity("a")->Destroy();
    list.UpdateEntities(EntityList::kStep);
    ASSERT_EQ(list.GetEntities().size(), 2u);
    EXPECT_EQ(list.FindEntity("a"), nullptr);
    // The last entity took the destroyed one's place.
    EXPECT_EQ(At(0).id, 3);
    EXPECT_EQ(At(1).id, 2);
    // The lists by component type shrink in the same step, so no entry for the destroyed entity's
    // identifier is left.
    EXPECT_EQ(list.GetComponents(ComponentTypes::Identifier).size(), 2u);
}
