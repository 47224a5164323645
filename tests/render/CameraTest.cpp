/*
 * Drives cameras by hand through Update and checks how they follow a target, ease, lock an axis,
 * respect bounds and shake. The fixture supplies one entity whose position the tests move
 * directly, and a camera reads that position on its next Update. Shake time is gathered in an
 * accumulator common to all cameras, so the order of their updates matters. The last tests cover
 * the frame mesh a camera registers with the renderer, and a camera that works with no renderer at
 * all.
 */
#include "render/Camera.h"
#include "world/Entity.h"
#include "world/TransformC.h"

#include "RendererTest.h"

class CameraTest : public RendererTest {
protected:
    // The accumulator outlives each camera, so time left over from an earlier test would shift the
    // shake steps of the next.
    void SetUp() override { Camera::ShakeAccumulator() = 0.0f; }
    Entity followed;
    // Refers into the entity above, so it has to be declared after it: members are initialised in
    // order of declaration.
    Vector2D& targetPosition = followed.GetTransform().position;
};

TEST_F(CameraTest, WithoutTargetOnlyBoundsAndFrameMeshApply)
{
    Camera camera;
    camera.boundsMin = Vector2D(-1.0f, -1.0f);
    camera.boundsMax = Vector2D(1.0f, 1.0f);
    camera.position = Vector2D(3.0f, -2.0f);
    camera.velocity = Vector2D(0.5f, 0.5f);
    camera.shakeOffset = Vector2D(0.1f, 0.0f);
    camera.zoom = 2.0f;
    // The position (3, -2) is clamped to (1, -1) and the velocity is cleared. The frame mesh adds
    // the shake offset, 1 + 0.1 = 1.1, and its size is divided by the zoom of 2.
    camera.Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(camera.position.x, 1.0f);
    EXPECT_FLOAT_EQ(camera.position.y, -1.0f);
    EXPECT_FLOAT_EQ(camera.velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(camera.velocity.y, 0.0f);
    EXPECT_FLOAT_EQ(camera.frameMesh.position.x, 1.1f);
    EXPECT_FLOAT_EQ(camera.frameMesh.scale.x, 137.0f * 1.1f / 2.0f);
}

TEST_F(CameraTest, RigidFollowJumpsToTargetPlusOffset)
{
    Camera camera;
    targetPosition = Vector2D(0.4f, 0.2f);
    camera.Follow(&followed);
    camera.Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(camera.position.x, 0.4f);
    // The 0.03 is the camera's default offset; tests that need exact positions set it to zero.
    EXPECT_FLOAT_EQ(camera.position.y, 0.2f + 0.03f);
}

TEST_F(CameraTest, EasingTakesMinimumStepsThenSnaps)
{
    struct Case {
        float distance;
        float afterOne;
        bool easingAfterOne;
    };
    // 0.0005 away snaps at once; 0.0015 away moves the minimum 0.001 first.
    const Case cases[] = {{0.0005f, 0.0005f, false}, {0.0015f, 0.001f, true}};
    for (const Case& c : cases) {
        Camera camera;
        camera.offset = Vector2D();
        targetPosition = Vector2D(c.distance, 0.0f);
        camera.SetTarget(&followed, false, false);
        camera.Update(0.0f);
        EXPECT_NEAR(camera.position.x, c.afterOne, 1e-6) << c.distance;
        EXPECT_EQ(camera.easing, c.easingAfterOne) << c.distance;
        // After the first step the second case is 0.0005 away, close enough to snap to the target.
        camera.Update(0.0f);
        EXPECT_FLOAT_EQ(camera.position.x, c.distance);
    }
}

TEST_F(CameraTest, LockedAxisStaysAtLockPosition)
{
    Camera camera;
    camera.offset = Vector2D();
    camera.position = Vector2D(0.0f, 0.25f);
    targetPosition = Vector2D(0.0f, 0.25f);
    // The lock is taken while camera and target are both at 0.25, so the target's later move to
    // 0.9 must not reach the camera.
    camera.SetTarget(&followed, false, true);
    targetPosition = Vector2D(0.0f, 0.9f);
    for (int i = 0; i < 10; ++i)
        camera.Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(camera.position.y, 0.25f);
}

TEST_F(CameraTest, ShakeRunsItsDurationAndIgnoresRequestsMeanwhile)
{
    Camera camera;
    targetPosition = Vector2D();
    camera.Follow(&followed);
    camera.Shake(0.01f, 0.1f);
    // Arrives while the first shake is still running, so its larger values must be dropped.
    camera.Shake(5.0f, 9.0f);
    EXPECT_FLOAT_EQ(camera.shakeMagnitude, 0.01f);
    int steps = 0;
    while (camera.shakeTime != 0.0f && steps < 100) {
        // The small excess over 1/60 keeps rounding from leaving an update just short of a full
        // step. A 0.1 second shake is 6 such steps, and the limit of 100 ends the loop if the
        // shake never stops.
        camera.Update(1.0f / 60.0f + 1e-5f);
        ++steps;
    }
    EXPECT_GE(steps, 6);
    EXPECT_LE(steps, 8);
    EXPECT_FLOAT_EQ(camera.shakeOffset.x, 0.0f);
    camera.Shake(0.02f, 0.1f);
    EXPECT_FLOAT_EQ(camera.shakeMagnitude, 0.02f);
}

TEST_F(CameraTest, CamerasShareTheShakeSteps)
{
    Camera first;
    Camera second;
    first.Follow(&followed);
    second.Follow(&followed);
    first.Shake(0.01f, 1.0f);
    second.Shake(0.01f, 1.0f);
    // Each adds half a step: together they make one, taken by the second.
    first.Update(0.5f / 60.0f + 1e-5f);
    second.Update(0.5f / 60.0f + 1e-5f);
    EXPECT_FLOAT_EQ(first.shakeTime, 1.0f);
    EXPECT_LT(second.shakeTime, 1.0f);
}

TEST_F(CameraTest, ReplacedCameraTakesItsFrameMeshAlong)
{
    auto camera = std::make_unique<Camera>();
    graphics->SetCamera(camera.get());
    EXPECT_EQ(graphics->GetCurrentView()->meshes.size(), 1u);
    // Another view is current when the camera dies, so the mesh must be removed from view 0, where
    // it was added, and not from the current one.
    graphics->SetCurrentView(2);
    camera.reset();
    EXPECT_TRUE(graphics->GetView(0)->meshes.empty());
    EXPECT_EQ(graphics->GetView(0)->camera, nullptr);
}

TEST_F(CameraTest, WorksWithoutARendererForHeadlessWorlds)
{
    // Destroyed before the camera is built, so the frame mesh has nowhere to register.
    graphics.reset();
    Camera camera;
    targetPosition = Vector2D(0.2f, 0.0f);
    camera.Follow(&followed);
    camera.Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(camera.position.x, 0.2f);
    EXPECT_FALSE(camera.frameMesh.IsRegistered());
}
