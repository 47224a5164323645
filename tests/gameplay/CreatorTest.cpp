/*
 * Builds prefab files and one-object levels on disk, loads them, and checks how a creator
 * component turns a list of prefab names into templates and clones. The fixture writes two shared
 * prefabs, LoadCreator loads a level around the creator, and TheCreator fetches it from that
 * level's entity list. Clones come from direct CreateObject calls or from an xml event, and they
 * join the list only when UpdateEntities runs. The last test does without the fixture and counts
 * texture requests.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameplayFiles.h"
#include "gameplay/CreatorC.h"
#include "physics/RigidBodyC.h"
#include "render/Graphics.h"
#include "render/MeshC.h"
#include "support/RenderFixture.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/Factories.h"
#include "world/TransformC.h"

using namespace gameplay_xml;

namespace {

// A name's place in the vector becomes the index CreateObject expects: {"Ball", "Marker"} gives
// size 2 with Item0 and Item1, so Marker is index 1.
std::string Creator(const std::vector<std::string>& names) {
    std::string items;
    for (std::size_t i = 0; i < names.size(); ++i) {
        items += "<Item" + std::to_string(i) + ">" + names[i] + "</Item" + std::to_string(i) + ">";
    }
    return "<Creator><vecstrings><Objects size=\"" + std::to_string(names.size()) + "\">" + items +
           "</Objects></vecstrings></Creator>";
}

// Calls "Create_Object" on the entity itself when it is initialised.
std::string CreateObjectOnInitialize(int id, float offsetX) {
    // std::to_string prints a float with six decimals, so an offsetX of 0.1f goes into the xml as
    // 0.100000.
    return "<EventObject><vecEvents><InitializeEvent><Activate_Function><strings><Object_ID/></strings>"
           "<callableFunctions><Function componentType=\"Creator\"><Create_Object><ints><ID>" +
           std::to_string(id) + "</ID></ints><vec2ds><Offset x=\"" + std::to_string(offsetX) +
           "\" y=\"0\"/></vec2ds></Create_Object></Function></callableFunctions></Activate_Function>"
           "</InitializeEvent></vecEvents></EventObject>";
}

const std::string kBall = Identified("ball") + Body(1, 1) +
                          "<EventObject><vecEvents>" + Events("InitializeEvent", SetVariable("ball", 1)) +
                          "</vecEvents></EventObject>";
const std::string kMarker = "<Mesh><strings><Texture>Sprites/marker.png</Texture></strings></Mesh>";

class CreatorTest : public GameplayFiles {
protected:
    // The prefabs must exist before LoadCreator runs, because the templates are read from these
    // files while the level loads.
    CreatorTest() {
        WritePrefab("Ball", kBall);
        WritePrefab("Marker", kMarker);
    }

    // A level whose only object at cell 400 holds the components.
    EntityList& LoadCreator(const std::string& components) {
        // Assigning space_ destroys the level of an earlier call, so references into that level
        // must not be used after the next LoadCreator.
        space_ = LoadLevel("Level.xml", Gridbox(400, components));
        return space_->GetEntityList();
    }

    // Needs a loaded level whose first entity has a CreatorC, since the pointer is dereferenced
    // without a check.
    CreatorC& TheCreator() { return *space_->GetEntityList().GetEntities().front()->GetComponent<CreatorC>(); }

    std::unique_ptr<Space> space_;
};

} // namespace

TEST_F(CreatorTest, EveryFileIsTriedAndEachUnusableOneIsLoggedAndLeftEmpty) {
    Write("Prefabs/Empty.xml", "");
    Write("Prefabs/CommentOnly.xml", "<!-- nothing here -->");
    Write("Prefabs/Cut.xml", "<Root><Ball><Mesh><strings>");
    const std::string prefabs = Folder() + "/Prefabs//";
    const std::string outside = "Prefab file outside the game folder refused: " + prefabs + "../../Level.xml";
    const struct {
        std::vector<std::string> names;
        std::vector<std::string> errors;
        std::vector<std::size_t> emptyTemplates; // only their transform
    } cases[] = {
        {{"Ball", "Marker"}, {}, {}},
        {{"Missing", "Ball"}, {"Error loading xml from " + prefabs + "Missing.xml: 3 (XML_ERROR_FILE_NOT_FOUND"}, {0}},
        {{"Ball", "Empty", "Marker"}, {"Error loading xml from " + prefabs + "Empty.xml: 13 (XML_ERROR_EMPTY_DOCUMENT)"}, {1}},
        {{"CommentOnly", "Ball"}, {"Invalid xml found."}, {0}},
        {{"../../Level", "Ball"}, {outside}, {0}},
        {{"Missing", "Cut", "Ball", "Empty"},
         {"Missing.xml: 3 (XML_ERROR_FILE_NOT_FOUND", "Cut.xml: 14 (XML_ERROR_MISMATCHED_ELEMENT at line 1",
          "Empty.xml: 13 (XML_ERROR_EMPTY_DOCUMENT)"},
         {0, 1, 3}},
        {{}, {}, {}},
    };
    Write("Level.xml", "<Root/>");
    for (const auto& c : cases) {
        LogCapture log;
        LoadCreator(Creator(c.names));
        ASSERT_EQ(TheCreator().TemplateCount(), c.names.size());
        // The total and the single match for each message together rule out extra or repeated
        // errors.
        EXPECT_EQ(log.ErrorLines().size(), c.errors.size());
        for (const std::string& error : c.errors) {
            EXPECT_EQ(log.CountContaining(error), 1) << error;
        }
        // A file that fails keeps its slot, so later indices do not shift: in {"Missing", "Ball"}
        // index 0 clones to a bare transform and index 1 is still the ball.
        for (std::size_t index = 0; index < c.names.size(); ++index) {
            Entity* clone = TheCreator().CreateObject(static_cast<int>(index));
            ASSERT_NE(clone, nullptr);
            const bool empty = std::find(c.emptyTemplates.begin(), c.emptyTemplates.end(), index) != c.emptyTemplates.end();
            EXPECT_EQ(clone->GetComponents().size() == 1u, empty) << c.names[index];
        }
    }
}

TEST_F(CreatorTest, IndicesOutsideTheTemplatesCreateNothing) {
    EntityList& list = LoadCreator(Creator({"Missing"}));
    CreatorC& creator = TheCreator();
    // The template of a missing file is empty: its clone has only its transform.
    Entity* empty = creator.CreateObject(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetComponents().size(), 1u);
    // With one template, 0 is the only valid index; 1 is the first past the end and -1 checks the
    // lower bound.
    for (int index : {1, -1, 1000}) {
        LogCapture log;
        EXPECT_EQ(creator.CreateObject(index), nullptr) << index;
        EXPECT_EQ(log.CountContaining("CreateObject failed: object index not found!"), 1) << index;
    }
    // The owner and the clone from index 0 make two; the refused calls must not have queued
    // anything.
    list.UpdateEntities(EntityList::kStep);
    EXPECT_EQ(list.GetEntities().size(), 2u);
}

TEST_F(CreatorTest, CloneIsInitialisedAtOnceAndJoinsTheListAtTheEndOfTheStep) {
    EntityList& list = LoadCreator(Creator({"Marker", "Ball"}));
    Entity& owner = *list.GetEntities().front();
    const Vector2D here = owner.GetTransform().position;

    Entity* ball = TheCreator().CreateObject(1);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetEntityList(), &list);
    ExpectAt(ball->GetTransform().position, here);
    // Initialised after it was placed: the body took the creator's position, the trigger ran.
    ExpectAt(ball->GetComponent<RigidBodyC>()->Position, here);
    // Checked before a step runs: the clone's own trigger has already fired, while the list cannot
    // find the clone yet and still holds only the owner.
    EXPECT_EQ(Variable("ball"), 1);
    EXPECT_EQ(list.FindEntity("ball"), nullptr);
    EXPECT_EQ(list.GetEntities().size(), 1u);

    // A second clone before the step shows that waiting clones are added in the order they were
    // created.
    Entity* second = TheCreator().CreateObject(1);
    list.UpdateEntities(EntityList::kStep);
    ASSERT_EQ(list.GetEntities().size(), 3u);
    EXPECT_EQ(list.GetEntities()[1].get(), ball);
    EXPECT_EQ(list.GetEntities()[2].get(), second);
    EXPECT_EQ(list.FindEntity("ball"), ball);
    EXPECT_EQ(list.GetComponents(ComponentTypes::Rigidbody).size(), 2u);
}

TEST_F(CreatorTest, CreateObjectCallableOffsetsTheClone) {
    LogCapture log;
    EntityList& list = LoadCreator(Creator({"Ball", "Marker"}) + CreateObjectOnInitialize(1, 0.1f));
    const Vector2D here = list.GetEntities().front()->GetTransform().position;
    list.UpdateEntities(EntityList::kStep);
    // The owner plus one marker: the initialise event called Create_Object with ID 1, and the
    // clone is in the list after one step.
    ASSERT_EQ(list.GetEntities().size(), 2u);
    const Entity& marker = *list.GetEntities()[1];
    ASSERT_NE(marker.GetComponent<MeshC>(), nullptr);
    ExpectAt(marker.GetTransform().position, Vector2D(here.x + 0.1f, here.y));
    EXPECT_TRUE(log.ErrorLines().empty());

    // The first row asks for ID 2 where the valid indices are 0 and 1. The second has no creator
    // on the entity, so the callable itself cannot be resolved.
    const struct {
        std::string components;
        const char* error;
    } failures[] = {
        {Creator({"Ball", "Marker"}) + CreateObjectOnInitialize(2, 0.0f), "CreateObject failed: object index not found!"},
        {CreateObjectOnInitialize(0, 0.0f), "Could not find function!"},
    };
    for (const auto& c : failures) {
        LogCapture failed;
        EntityList& other = LoadCreator(c.components);
        other.UpdateEntities(EntityList::kStep);
        EXPECT_EQ(other.GetEntities().size(), 1u) << c.error;
        EXPECT_EQ(failed.CountContaining(c.error), 1) << c.error;
    }
}

TEST(CreatorTextures, TemplatesWithASpriteRequestTheirTextureWhenLoaded) {
    RenderScene scene;
    Graphics graphics(scene.host);
    WriteSolidPng("Sprites/marker.png", 4, 4, Rgba{255, 0, 0, 255});
    WriteTextFile("SaveFile/Prefabs/Marker.xml", "<Root><Prefab Name=\"Marker\">" + kMarker + "</Prefab></Root>");
    WriteTextFile("SaveFile/Prefabs/Plain.xml", "<Root><Prefab Name=\"Plain\">" + Body(1, 1) + "</Prefab></Root>");
    // Adds the texture in flight to the waiting ones, so a request still counts once it has left
    // the queue.
    const auto requested = [&graphics] {
        return graphics.LoadQueueLength() + (graphics.TextureInFlight() != nullptr ? 1u : 0u);
    };
    const struct {
        const char* name;
        std::size_t requests;
    } cases[] = {{"Plain", 0}, {"Marker", 1}};
    for (const auto& c : cases) {
        Entity entity;
        // The reference is taken before the move, which hands over ownership and leaves the
        // component at the same address.
        std::unique_ptr<Component> owned = CreateComponent(ComponentTypes::Creator);
        CreatorC& creator = static_cast<CreatorC&>(*owned);
        creator.Objects = {c.name};
        entity.AddComponent(std::move(owned));
        entity.LinkComponents();
        // Measured for each row, because graphics outlives the rows and may still hold earlier
        // requests.
        const std::size_t before = requested();
        creator.Initialize();
        EXPECT_EQ(requested(), before + c.requests) << c.name;
    }
}
