/*
 * Checks a rigid body by itself: its size in world units, its integration step, its link to the
 * entity's transform, its callable function and its loading from XML. Bodies mostly come from a
 * small test scene that attaches them to entities, and the integration tests call Integrate
 * directly, so no contact handling interferes. Mass, Damping and Velocity are plain fields that
 * may change between two steps, and several tests check that the next step uses the new values.
 */
#include "physics/RigidBodyC.h"

#include "PhysicsTestScene.h"

#include "support/LogCapture.h"
#include "world/GeneralCallableFunction.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>

namespace {
constexpr float Dt = UPhysics::FixedStep;
}

// Hitbox sizes are given in cells of 0.01459 by 0.025 world units. Two by three cells thus give
// half extents of 0.01459 and 0.0375, while GetHitboxSize returns the full world size.
TEST(RigidBodyC, HitboxCellsBecomeWorldHalfExtents)
{
    PhysicsTestScene scene;
    RigidBodyC& body = scene.Add({0.0f, 0.0f}, {2.0f, 3.0f});
    EXPECT_FLOAT_EQ(body.GetShape().halfExtents.x, 0.01459f);
    EXPECT_FLOAT_EQ(body.GetShape().halfExtents.y, 1.5f * 0.025f);
    EXPECT_FLOAT_EQ(body.GetHitboxSize().x, 2.0f * 0.01459f);
    EXPECT_FLOAT_EQ(body.GetHitboxSize().y, 3.0f * 0.025f);
}

// Damping is the share of the velocity left after one second, so a step multiplies by the damping
// to the power of dt. With the default of 0.01, sixty steps bring a speed of 1 down to 0.01.
TEST(RigidBodyC, DampingKeepsItsShareAfterOneSecond)
{
    PhysicsTestScene scene;
    RigidBodyC& body = scene.Add({0.0f, 0.0f});
    body.Velocity = Vector2D(1.0f, 0.0f);
    body.Integrate(Dt, 100.0f);
    EXPECT_FLOAT_EQ(body.Velocity.x, std::pow(0.01f, Dt));
    for (int i = 1; i < 60; ++i)
        body.Integrate(Dt, 100.0f);
    EXPECT_NEAR(body.Velocity.x, 0.01f, 1e-5f);
}

// Components and levels change Damping while the body moves; a frame may also step by another dt.
TEST(RigidBodyC, DampingChangedBetweenStepsTakesEffectInTheNext)
{
    PhysicsTestScene scene;
    RigidBodyC& body = scene.Add({0.0f, 0.0f});
    struct Step {
        float damping;
        float dt;
    };
    // From one entry to the next either the damping or the dt changes, not both. A power kept from
    // the previous step would have to be checked against both values, or one of these steps would
    // use a stale factor.
    const Step steps[] = {{0.01f, Dt}, {0.5f, Dt}, {0.5f, Dt / 2.0f}, {0.01f, Dt / 2.0f}, {0.01f, Dt}};
    float expected = 1.0f;
    body.Velocity = Vector2D(expected, 0.0f);
    for (const Step& step : steps) {
        body.Damping = step.damping;
        body.Integrate(step.dt, 100.0f);
        expected *= std::pow(step.damping, step.dt);
        EXPECT_EQ(body.Velocity.x, expected) << "damping " << step.damping << ", dt " << step.dt;
    }
}

// Zero to the power of dt is zero, which would wipe out the velocity in each step. The body must
// still pick up speed from gravity and fall.
TEST(RigidBodyC, ZeroDampingDoesNotStopTheBody)
{
    PhysicsTestScene scene;
    RigidBodyC& body = scene.Add({0.0f, 0.0f});
    body.Damping = 0.0f;
    body.HasGravity = true;
    body.Integrate(Dt, 100.0f);
    body.Integrate(Dt, 100.0f);
    EXPECT_LT(body.Velocity.y, 0.0f);
    EXPECT_LT(body.Position.y, 0.0f);
}

TEST(RigidBodyC, SpeedIsClampedInTheStepItArises)
{
    PhysicsTestScene scene;
    RigidBodyC& body = scene.Add({0.0f, 0.0f});
    body.Damping = 1.0f;
    // On mass 1 this force adds a speed of 200 within one step, twice the limit passed to
    // Integrate. Damping is set to 1 so that the clamped value is exactly 100.
    body.AddForce(Vector2D(200.0f / Dt, 0.0f));
    body.Integrate(Dt, 100.0f);
    EXPECT_FLOAT_EQ(body.Velocity.x, 100.0f);
    EXPECT_EQ(body.Velocity.y, 0.0f);
}

// The inverse must follow direct writes to the Mass field, as there is no setter call here that
// could refresh a stored value. With mass 0 the body stays in place even though its velocity is
// not zero.
TEST(RigidBodyC, InverseMassFollowsMass)
{
    PhysicsTestScene scene;
    RigidBodyC& body = scene.Add({0.0f, 0.0f});
    EXPECT_EQ(body.GetInverseMass(), 1.0f);
    body.Mass = 4.0f;
    EXPECT_EQ(body.GetInverseMass(), 0.25f);
    body.Mass = -1.0f; // still integrated, but forces do not move it
    body.Damping = 1.0f;
    body.AddForce(Vector2D(5.0f, 0.0f));
    body.Integrate(Dt, 100.0f);
    EXPECT_EQ(body.Velocity.x, 0.0f);
    body.Mass = 0.0f;
    body.Velocity = Vector2D(1.0f, 0.0f);
    body.Integrate(Dt, 100.0f);
    EXPECT_EQ(body.Position.x, 0.0f);
}

TEST(RigidBodyC, SetPositionAndTranslateMoveTheTransformToo)
{
    PhysicsTestScene scene;
    RigidBodyC& body = scene.Add({0.1f, 0.2f});
    EXPECT_EQ(body.Position.x, 0.1f); // taken from the transform at Initialize
    body.SetPosition(Vector2D(0.5f, 0.5f));
    body.Translate(Vector2D(0.25f, 0.0f));
    EXPECT_EQ(scene.EntityOf(body).GetTransform().position.x, 0.75f);
    EXPECT_EQ(body.GetBoundingBox().GetPosition().x, 0.75f);
}

// Arguments reach a callable through pointers: the caller writes into the field's member, and
// Invoke then applies that value to the body of the entity it is given. An entity without a body
// gets an error line in the log instead.
TEST(RigidBodyC, SetPositionCallableMovesTheEntitysBody)
{
    PhysicsTestScene scene;
    RigidBodyC& body = scene.Add({0.0f, 0.0f});
    ASSERT_EQ(body.GetFunctions().size(), 1u);
    GeneralCallableFunction& function = *body.GetFunctions()[0];
    EXPECT_EQ(function.GetName(), "Set_Position");
    ASSERT_EQ(function.GetFields().vec2ds.size(), 1u);
    EXPECT_EQ(function.GetFields().vec2ds[0].name, "Item1");
    *function.GetFields().vec2ds[0].member = Vector2D(0.3f, -0.2f);
    function.Invoke(&scene.EntityOf(body));
    EXPECT_EQ(body.Position.y, -0.2f);
    EXPECT_EQ(scene.EntityOf(body).GetTransform().position.x, 0.3f);

    Entity bodiless;
    const LogCapture log;
    function.Invoke(&bodiless);
    EXPECT_EQ(log.ErrorLines(), std::vector<std::string>{"ERROR:: Could not find function!\n"});
}

// Mass 0 makes the body static. Logic_Distance does not appear in the XML, so it must keep its
// default of true, and Hitbox_Size stays in cells as written.
TEST(RigidBodyC, ReadsItsFieldsFromALevelElement)
{
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<Rigidbody><floats><Mass>0</Mass><Damping>0.5</Damping></floats>"
                             "<bools><Blocking>false</Blocking><Add_To_Physics>false</Add_To_Physics></bools>"
                             "<ints><Layer>3</Layer></ints>"
                             "<vec2ds><Hitbox_Size x=\"4\" y=\"2\"/><Gravity x=\"0\" y=\"-2\"/></vec2ds></Rigidbody>"),
              tinyxml2::XML_SUCCESS);
    RigidBodyC body;
    body.Load(document.FirstChildElement());
    EXPECT_TRUE(body.IsStatic());
    EXPECT_EQ(body.Damping, 0.5f);
    EXPECT_FALSE(body.Blocking);
    EXPECT_FALSE(body.Add_To_Physics);
    EXPECT_TRUE(body.Logic_Distance);
    EXPECT_EQ(body.Layer, 3);
    EXPECT_EQ(body.Hitbox_Size.x, 4.0f);
    EXPECT_EQ(body.Gravity.y, -2.0f);
}
