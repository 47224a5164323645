/*
 * Tests a hiding spot in scenes loaded from inline XML: the values it hands to a player, loading
 * without its required components, and its hold over the indication of an interactable on the same
 * object. Each test pushes a scene, loads a level string, finds objects by ID and calls the
 * component directly, with no scene step in between.
 */
#include <gtest/gtest.h>

#include "PushedScene.h"
#include "gameplay/HidableC.h"
#include "gameplay/InteractableC.h"
#include "physics/RigidBodyC.h"
#include "support/LogCapture.h"
#include "world/Entity.h"

TEST(HidingSpot, GivesThePlayerItsBodyPositionOffsetAndKind) {
    PushedScene scene;
    scene.Load("<Root><Gridbox Number=\"500\"><Transform/><Identifier><strings><ID>Locker</ID></strings>"
               "</Identifier><Rigidbody><bools><Add_To_Physics>false</Add_To_Physics></bools></Rigidbody><Mesh/>"
               "<Hidable><bools><Is_Environmental>true</Is_Environmental></bools><vec2ds>"
               "<Hide_Offset x=\"0.5\" y=\"-0.25\"/></vec2ds></Hidable></Gridbox></Root>");
    Entity& locker = scene.Find("Locker");
    const HidableC& spot = *locker.GetComponent<HidableC>();
    EXPECT_TRUE(spot.IsEnvironmental());
    EXPECT_FLOAT_EQ(spot.GetHideOffset().x, 0.5f);
    EXPECT_FLOAT_EQ(spot.GetHideOffset().y, -0.25f);
    // The XML sets no transparency, so this pins the default.
    EXPECT_FLOAT_EQ(spot.Hiding_Transparency, 0.75f);
    // Moving the body after the load shows that the hide position follows the body. The offset is
    // not added in: x stays 0.3, not 0.8.
    locker.GetComponent<RigidBodyC>()->SetPosition(Vector2D(0.3f, 0.7f));
    EXPECT_FLOAT_EQ(spot.GetHidePosition().x, 0.3f);
    EXPECT_FLOAT_EQ(spot.GetHidePosition().y, 0.7f);
}

TEST(HidingSpot, WithoutBodyOrSpriteSaysSoAndStandsAtTheOrigin) {
    // The capture must exist before the load, which is when the missing components are reported.
    LogCapture log;
    PushedScene scene;
    scene.Load("<Root><Gridbox Number=\"500\"><Transform/><Identifier><strings><ID>Bush</ID></strings>"
               "</Identifier><Hidable/></Gridbox></Root>");
    EXPECT_EQ(log.CountContaining("Could not find required component Rigidbody"), 1);
    EXPECT_EQ(log.CountContaining("Could not find required component Mesh"), 1);
    const HidableC& spot = *scene.Find("Bush").GetComponent<HidableC>();
    EXPECT_FALSE(spot.IsEnvironmental());
    EXPECT_FLOAT_EQ(spot.GetHidePosition().x, 0.0f);
    EXPECT_FLOAT_EQ(spot.GetHidePosition().y, 0.0f);
}

TEST(HidingSpot, BlocksItsInteractablesIndicationWhileThePlayerHidesInIt) {
    PushedScene scene;
    scene.Load("<Root><Gridbox Number=\"500\"><Transform/><Identifier><strings><ID>Locker</ID></strings>"
               "</Identifier><Rigidbody><bools><Add_To_Physics>false</Add_To_Physics></bools></Rigidbody><Mesh/>"
               "<Interact/><Hidable/></Gridbox><Gridbox Number=\"600\"><Transform/><Identifier><strings><ID>Bare"
               "</ID></strings></Identifier><Rigidbody><bools><Add_To_Physics>false</Add_To_Physics></bools>"
               "</Rigidbody><Mesh/><Hidable/></Gridbox></Root>");
    Entity& locker = scene.Find("Locker");
    HidableC& spot = *locker.GetComponent<HidableC>();
    InteractableC& interactable = *locker.GetComponent<InteractableC>();
    // Indication is running before the block, so the block is shown to end it as well as to refuse
    // new starts.
    interactable.StartIndicate();
    ASSERT_TRUE(interactable.IsIndicating());
    spot.BlockIndicate();
    EXPECT_FALSE(interactable.IsIndicating());
    interactable.StartIndicate();
    EXPECT_FALSE(interactable.IsIndicating());
    // Indication is started anew after unblocking; nothing here relies on the refused start being
    // remembered.
    spot.UnblockIndicate();
    interactable.StartIndicate();
    EXPECT_TRUE(interactable.IsIndicating());
    // A spot without an interactable has nothing to block.
    HidableC& bare = *scene.Find("Bare").GetComponent<HidableC>();
    // There is no result to compare: the test passes if both calls return normally.
    bare.BlockIndicate();
    bare.UnblockIndicate();
}
