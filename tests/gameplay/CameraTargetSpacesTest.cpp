/*
 * Runs a camera against two entity lists at once: the main scene's, which holds Director, and an
 * overlay space's, which holds Far. An event run on Director looks up Far by name and makes it the
 * camera's target. The lists and the camera are stepped by hand, so the test decides when Far is
 * freed and when the camera notices.
 */
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include "PushedScene.h"
#include "events/Event.h"
#include "render/Camera.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/Factories.h"
#include "world/SceneLoader.h"
#include "world/Space.h"
#include "world/TransformC.h"

namespace {

// The camera holds its target by handle: aimed by Camera_Target at an entity of another space, it
// follows that entity and stops when the entity is freed there, where the main space's entity
// list cannot tell the main camera.
TEST(CameraTargetAcrossSpaces, TheCameraFollowsAnEntityOfAnotherSpaceUntilItIsFreed) {
    PushedScene scene;
    scene.Load("<Root><Gridbox Number=\"100\"><Transform/><Identifier><strings><ID>Director</ID></strings>"
               "</Identifier></Gridbox></Root>");
    Space& overlay = scene.Scene().AddSpace();
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<Root><Gridbox Number=\"900\"><Transform/><Identifier><strings><ID>Far</ID>"
                             "</strings></Identifier></Gridbox></Root>"),
              tinyxml2::XML_SUCCESS);
    overlay.GetEntityList().SetUsesPhysicsWorld(false);
    overlay.GetEntityList().LoadLevel(document);
    overlay.GetEntityList().SetupComponents();
    Entity& far = *overlay.GetEntityList().FindEntity("Far");
    far.GetTransform().position = Vector2D(0.4f, 0.1f);

    Entity& director = scene.Find("Director");
    Camera camera;
    // The camera has to be set on the list before the event runs on Director, which is in that
    // list.
    scene.List().SetCamera(&camera);
    tinyxml2::XMLDocument eventText;
    eventText.Parse("<Camera_Target><strings><Camera_Target>Far</Camera_Target></strings></Camera_Target>");
    EventList events;
    events.push_back(CreateEventNamed("Camera_Target"));
    events.back()->Load(eventText.FirstChildElement());
    director.RunEvents(events);
    ASSERT_EQ(camera.GetTarget(), &far);
    // Without easing a single update puts the camera right on its target, so the position can be
    // compared exactly.
    camera.easing = false;
    camera.Update(EntityList::kStep);
    EXPECT_FLOAT_EQ(camera.position.x, 0.4f);

    far.Destroy();
    // Destroy alone does not free the entity; the overlay's own update does. From here on the
    // reference far is dead, so the checks use the name and the camera's target.
    overlay.GetEntityList().UpdateEntities(EntityList::kStep);
    ASSERT_EQ(overlay.GetEntityList().FindEntity("Far"), nullptr);
    camera.Update(EntityList::kStep);
    EXPECT_EQ(camera.GetTarget(), nullptr);
    EXPECT_FLOAT_EQ(camera.position.x, 0.4f) << "the camera stays where it was";
    // The camera is declared after the scene and is destroyed before it, so the list must let go
    // of it first.
    scene.List().SetCamera(nullptr);
}

} // namespace
