/*
 * Checks that an alert component shows a marker above its owner and takes it away again. The
 * fixture first writes two marker prefabs to files, then each test loads a level with a single
 * enemy whose creator lists those prefabs. ShowAlert makes the chosen marker and runs its interact
 * events at once, but the marker joins the entity list only when the list is next updated. The
 * tests therefore alternate between calls on the alert and single steps of the list.
 */
#include <memory>
#include <string>

#include "GameplayFiles.h"
#include "gameplay/AlertC.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

using namespace gameplay_xml;

namespace {

const std::string kMarkerMesh = "<Mesh><vec2ds><Size x=\"1\" y=\"1\"/></vec2ds></Mesh>";

// Interaction is switched off on purpose: if the events still run, the alert itself must have
// started them.
std::string Trigger(const std::string& interactEvents) {
    return "<EventObject><bools><InteractEnabled>false</InteractEnabled></bools><vecEvents>" +
           Events("InteractEvent", interactEvents) + "</vecEvents></EventObject>";
}

// The prefab number is an index into the creator's Objects list in kEnemy: 0 is Marker, 1 is
// Plain, and 2 is already past the end.
std::string Alert(int prefab, float duration) {
    return "<AlertC><ints><Alert_Prefab_Number>" + std::to_string(prefab) +
           "</Alert_Prefab_Number></ints><floats><Alert_Duration>" + std::to_string(duration) +
           "</Alert_Duration></floats><vec2ds><Alert_Size x=\"3\" y=\"1\"/><Alert_Offset x=\"0\" y=\"0.05\"/>"
           "</vec2ds></AlertC>";
}

// The order of Item0 and Item1 gives the prefab numbers their meaning. The mesh height of 4 is
// used again in the expected marker position.
const std::string kEnemy = "<Mesh><vec2ds><Size x=\"2\" y=\"4\"/></vec2ds></Mesh>"
                           "<Creator><vecstrings><Objects size=\"2\"><Item0>Marker</Item0><Item1>Plain</Item1>"
                           "</Objects></vecstrings></Creator>";

// An enemy at cell 400 with a creator of two markers: one that waits and destroys itself, one
// without a wait.
class AlertTest : public GameplayFiles {
protected:
    AlertTest() {
        WritePrefab("Marker", kMarkerMesh + Trigger(SetVariable("marker", 1) + Wait(5.0f) + "<Destroy_Object/>"));
        WritePrefab("Plain", kMarkerMesh + Trigger(SetVariable("plain", 1)));
    }

    // Loading replaces space_, so references from an earlier call are dead afterwards. The
    // component is dereferenced unchecked, so the XML passed in must contain an AlertC.
    AlertC& LoadEnemy(const std::string& components) {
        space_ = LoadLevel("Level.xml", Gridbox(400, components));
        return *Enemy().GetComponent<AlertC>();
    }

    EntityList& List() { return space_->GetEntityList(); }
    // The level has one Gridbox, so the first entity is the enemy.
    Entity& Enemy() { return *List().GetEntities().front(); }

    // Steps the list until the alert stops showing; answers the steps taken (limit when it never does).
    int StepsWhileShowing(const AlertC& alert, int limit) {
        int steps = 0;
        while (alert.IsShowing() && steps < limit) {
            List().UpdateEntities(EntityList::kStep);
            ++steps;
        }
        return steps;
    }

    std::unique_ptr<Space> space_;
};

} // namespace

TEST_F(AlertTest, MarkerShowsAboveTheOwnerForTheAlertDuration) {
    AlertC& alert = LoadEnemy(kEnemy + Alert(0, 0.1f));
    alert.ShowAlert();
    EXPECT_TRUE(alert.IsShowing());
    // The interact list ran although the prefab's trigger had interaction switched off.
    EXPECT_EQ(Variable("marker"), 1);
    // Before the first list update the marker waits among the enemy's pending children. The
    // reference taken here is used after its adoption too.
    ASSERT_EQ(Enemy().PendingChildren().size(), 1u);
    Entity& marker = *Enemy().PendingChildren().front();
    const Mesh& enemyMesh = Enemy().GetComponent<MeshC>()->GetMesh();
    const Mesh& mesh = marker.GetComponent<MeshC>()->GetMesh();
    ExpectAt(mesh.GetScale(), Vector2D(3.0f, 1.0f));
    // The marker starts above the enemy by its mesh height times 0.025, here 4 * 0.025 = 0.1. The
    // Alert_Offset of 0.05 comes in later, once the marker updates itself.
    ExpectAt(mesh.GetPosition(), Vector2D(enemyMesh.GetPosition().x, enemyMesh.GetPosition().y + 4.0f * 0.025f));

    // Adopted in this step, moved by its own update in the next: transform plus the alert offset.
    List().UpdateEntities(EntityList::kStep);
    List().UpdateEntities(EntityList::kStep);
    const Vector2D at = marker.GetTransform().position;
    ExpectAt(mesh.GetPosition(), Vector2D(at.x, at.y + 0.05f));

    // The prefab's 5 s wait lasts 0.1 s (6 steps); the marker then destroys itself.
    const int steps = StepsWhileShowing(alert, 300);
    // Two of the roughly six steps have already run above, which leaves about four. An unshortened
    // wait of 5 s would run into the limit of 300 steps instead.
    EXPECT_GE(steps, 4);
    EXPECT_LE(steps, 10);
    EXPECT_EQ(List().GetEntities().size(), 1u);
}

TEST_F(AlertTest, MarkerWithoutAWaitRunsItsListUnchanged) {
    AlertC& alert = LoadEnemy(kEnemy + Alert(1, 0.1f));
    alert.ShowAlert();
    EXPECT_TRUE(alert.IsShowing());
    EXPECT_EQ(Variable("plain"), 1);
    // Thirty steps are 0.5 s, five times the alert duration. Reaching the limit shows that the
    // duration alone does not end an alert whose list has no wait.
    EXPECT_EQ(StepsWhileShowing(alert, 30), 30);
}

TEST_F(AlertTest, RemovingTheAlertDestroysTheMarker) {
    AlertC& alert = LoadEnemy(kEnemy + Alert(1, 0.1f));
    alert.ShowAlert();
    List().UpdateEntities(EntityList::kStep);
    ASSERT_EQ(List().GetEntities().size(), 2u);
    // The alert stops showing at once, while the marker leaves the list only in the following
    // update.
    alert.RemoveAlert();
    EXPECT_FALSE(alert.IsShowing());
    List().UpdateEntities(EntityList::kStep);
    EXPECT_EQ(List().GetEntities().size(), 1u);
}

TEST_F(AlertTest, NothingShowsWithoutATemplateOrACreator) {
    const struct {
        std::string components;
        const char* error;
    } cases[] = {
        {kEnemy + Alert(2, 0.1f), "CreateObject failed: object index not found!"},
        {Alert(0, 0.1f), "Could not find required component"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the counts apart. It also covers the loading, so the
        // error must appear exactly once over load and ShowAlert together.
        LogCapture log;
        AlertC& alert = LoadEnemy(c.components);
        alert.ShowAlert();
        EXPECT_FALSE(alert.IsShowing()) << c.error;
        EXPECT_EQ(log.CountContaining(c.error), 1) << c.error;
        List().UpdateEntities(EntityList::kStep);
        EXPECT_EQ(List().GetEntities().size(), 1u) << c.error;
    }
}
