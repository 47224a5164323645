/*
 * Runs a debug controller in scenes loaded from xml, with scripted keys and gamepad state, and
 * checks the force it puts on the body or the place it moves the body to. The key tests set the
 * keys, run an input frame, step the scene and read the force back with TakeForce. The follower
 * tests compare positions after stepping, and the gamepad test reads a global variable set by an
 * event. The game model is shared, so SetUp clears its global variables first.
 */
#include <gtest/gtest.h>

#include <string>

#include "ControllerXml.h"
#include "PushedScene.h"
#include "ScriptedInput.h"
#include "core/Model.h"
#include "gameplay/DebugControllerC.h"
#include "physics/RigidBodyC.h"
#include "platform/KeyboardState.h"
#include "render/MeshC.h"
#include "support/LogCapture.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

namespace {

std::string Identified(const std::string& id) { return "<Identifier><strings><ID>" + id + "</ID></strings></Identifier>"; }

// A body without gravity or damping, so that one explicit second turns the added force into velocity.
const char* kFreeBody = "<Rigidbody><floats><Damping>0</Damping></floats><bools><Add_To_Physics>false"
                        "</Add_To_Physics><HasGravity>false</HasGravity></bools></Rigidbody>";

// Reads the force gathered on the body by integrating one second from rest, then puts the position
// back and clears the velocity so the next measurement starts from the same state. Without the
// first ClearVelocity an older speed would be added to the result. The table of key cases also
// depends on Integrate using up the force: the 2 from W must not show up in WS.
Vector2D TakeForce(RigidBodyC& body) {
    body.ClearVelocity();
    const Vector2D position = body.Position;
    body.Integrate(1.0f, 1.0e6f);
    const Vector2D force = body.Velocity;
    body.ClearVelocity();
    body.SetPosition(position);
    return force;
}

const std::string kKeys = ControllerXml(Names("Up_Key", {"W"}) + Names("Down_Key", {"S"}) +
                                        Names("Left_Key", {"A"}) + Names("Right_Key", {"D"}));

class DebugControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Model::Instance()->GetGlobalState().ClearGlobalVariables(); }

    ScriptedInput input;
    PushedScene scene;
};

} // namespace

TEST_F(DebugControllerTest, HeldDirectionsPushTheBodyAndLeftWinsOverRight) {
    scene.Load("<Root><Gridbox Number=\"500\"><Transform/>" + Identified("Camera") + kFreeBody + "<Mesh/>" + kKeys +
               "<DebugController><floats><Speed>2</Speed></floats><bools><Change_On_Move>true</Change_On_Move>"
               "</bools></DebugController></Gridbox></Root>");
    Entity& camera = scene.Find("Camera");
    RigidBodyC& body = *camera.GetComponent<RigidBodyC>();
    const Mesh& mesh = camera.GetComponent<MeshC>()->GetMesh();
    EXPECT_EQ(scene.List().GetPlayer(), &camera);
    // The rows share one scene and run in order, so the hidden sprite carries over from AD to the
    // later rows. Opposite keys differ by axis: W and S cancel to 2 - 2 = 0, while A and D give -2
    // because left wins. W and D together give 2 on both axes, with no scaling of the diagonal.
    const struct {
        const char* keys;
        Vector2D force;
        bool hidden;
    } cases[] = {
        {"", {0.0f, 0.0f}, false},  {"W", {0.0f, 2.0f}, false}, {"WS", {0.0f, 0.0f}, false},
        {"S", {0.0f, -2.0f}, false}, {"AD", {-2.0f, 0.0f}, true},
        // Once moved sideways with Change_On_Move the sprite stays hidden.
        {"W", {0.0f, 2.0f}, true},  {"WD", {2.0f, 2.0f}, true},
    };
    for (const auto& c : cases) {
        const std::string keys = c.keys;
        // Sets all four keys, pressed or released, so nothing stays held from the row before.
        for (char key : std::string("WASD")) {
            ScriptedInput::Keys().SetDown(key, keys.find(key) != std::string::npos);
        }
        input.Frame();
        scene.Step();
        const Vector2D force = TakeForce(body);
        EXPECT_FLOAT_EQ(force.x, c.force.x) << c.keys;
        EXPECT_FLOAT_EQ(force.y, c.force.y) << c.keys;
        EXPECT_EQ(mesh.hidden, c.hidden) << c.keys;
    }
}

TEST_F(DebugControllerTest, WithoutChangeOnMoveOrAControllerTheSpriteStaysAndNothingMoves) {
    scene.Load("<Root><Gridbox Number=\"500\"><Transform/>" + Identified("Free") + kFreeBody + "<Mesh/>" + kKeys +
               "<DebugController><floats><Speed>1</Speed></floats></DebugController></Gridbox>"
               "<Gridbox Number=\"600\"><Transform/>" + Identified("Still") + kFreeBody +
               "<DebugController><floats><Speed>1</Speed></floats></DebugController></Gridbox></Root>");
    // The same key is held for both entities. Free has bindings and is pushed left with its speed
    // of 1; Still has the same speed but no Controller, so its force stays 0.
    ScriptedInput::Keys().SetDown('A', true);
    input.Frame();
    scene.Step();
    EXPECT_FLOAT_EQ(TakeForce(*scene.Find("Free").GetComponent<RigidBodyC>()).x, -1.0f);
    EXPECT_FALSE(scene.Find("Free").GetComponent<MeshC>()->GetMesh().hidden);
    EXPECT_FLOAT_EQ(TakeForce(*scene.Find("Still").GetComponent<RigidBodyC>()).x, 0.0f);
}

TEST_F(DebugControllerTest, FollowerStandsAtTheOffsetMirroredWhileTheTargetFacesRight) {
    // The x offset of 0.1 is mirrored only for a target whose mesh faces right: 0.4 - 0.1 = 0.3
    // there, 0.4 + 0.1 = 0.5 otherwise. The y offset is not mirrored and gives -0.2 + 0.05 = -0.15
    // in each row.
    const struct {
        bool targetFacesLeft;
        bool targetHasMesh;
        float offsetX;
    } cases[] = {{true, true, 0.1f}, {false, true, -0.1f}, {false, false, 0.1f}};
    for (const auto& c : cases) {
        PushedScene own;
        const std::string mesh = c.targetHasMesh ? std::string("<Mesh><bools><Facing_left>") +
                                                       (c.targetFacesLeft ? "true" : "false") +
                                                       "</Facing_left></bools></Mesh>"
                                                 : "";
        own.Load("<Root><Gridbox Number=\"700\"><Transform/>" + Identified("Target") + mesh +
                 "</Gridbox><Gridbox Number=\"100\"><Transform/>" + Identified("Follower") + kFreeBody +
                 "<DebugController><strings><Follow_Entity>Target</Follow_Entity></strings><vec2ds>"
                 "<Offset x=\"0.1\" y=\"0.05\"/></vec2ds></DebugController></Gridbox></Root>");
        Entity& target = own.Find("Target");
        // Moved after loading, so the follower has to use the target's position at the time of the
        // step, not the one from the level.
        target.GetTransform().position = Vector2D(0.4f, -0.2f);
        own.Step();
        const RigidBodyC& body = *own.Find("Follower").GetComponent<RigidBodyC>();
        EXPECT_FLOAT_EQ(body.Position.x, 0.4f + c.offsetX) << c.targetFacesLeft << c.targetHasMesh;
        EXPECT_FLOAT_EQ(body.Position.y, -0.2f + 0.05f) << c.targetFacesLeft << c.targetHasMesh;
        EXPECT_FLOAT_EQ(own.Find("Follower").GetTransform().position.x, 0.4f + c.offsetX);
    }
}

TEST_F(DebugControllerTest, FollowedEntityGoneOrMissingLeavesTheBodyWhereItIs) {
    LogCapture log;
    scene.Load("<Root><Gridbox Number=\"700\"><Transform/>" + Identified("Target") +
               "</Gridbox><Gridbox Number=\"100\"><Transform/>" + Identified("Follower") + kFreeBody +
               "<DebugController><strings><Follow_Entity>Nobody</Follow_Entity></strings></DebugController>"
               "</Gridbox></Root>");
    // The missing target is reported once while loading, before a step has run.
    EXPECT_EQ(log.CountContaining("Could not find entity id 'Nobody' in any scene!"), 1);
    const Vector2D start = scene.Find("Follower").GetComponent<RigidBodyC>()->Position;
    scene.Step(3);
    EXPECT_FLOAT_EQ(scene.Find("Follower").GetComponent<RigidBodyC>()->Position.x, start.x);
    EXPECT_FLOAT_EQ(scene.Find("Follower").GetComponent<RigidBodyC>()->Position.y, start.y);
}

TEST_F(DebugControllerTest, ControllerEventsRunOnlyWhenAGamepadAnswersAtInitialize) {
    const std::string events = "<vecEvents><Controller_Events size=\"1\"><Set_Global_Variable><strings>"
                               "<Variable_Name>pad</Variable_Name></strings><floats><Value>1</Value></floats>"
                               "</Set_Global_Variable></Controller_Events></vecEvents>";
    for (bool connected : {false, true}) {
        Model::Instance()->GetGlobalState().ClearGlobalVariables();
        // Set before Load, because the gamepad is looked for when the controller initialises.
        ScriptedInput::SetPad(connected, 0);
        PushedScene own;
        own.Load("<Root><Gridbox Number=\"100\"><Transform/>" + Identified("Free") + kFreeBody + "<DebugController>" +
                 events + "</DebugController></Gridbox></Root>");
        own.Step(2);
        // A variable that was not set reads as 0, which is how the row without a gamepad shows
        // that the events did not run.
        EXPECT_EQ(Model::Instance()->GetGlobalState().GetGlobalVariable("pad"), connected ? 1 : 0) << connected;
    }
}
