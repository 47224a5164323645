/*
 * Checks the editor's free camera: how wheel steps turn into a zoom, and how the view passes
 * between the scene's camera and the window's own. The zoom cases call a static function, while
 * the fixture's tests need a renderer whose view already has a scene camera. They compare the
 * camera the view holds after activating, deactivating or destroying the window.
 */
#include <gtest/gtest.h>

#include <memory>

#include "editor/CameraWindow.h"
#include "render/RendererTest.h"

namespace {

TEST(CameraWindowZoom, OneWheelStepChangesTheZoomByOneAboveOneAndByAFractionBelow) {
    struct Case {
        float wheel;
        float sceneZoom;
        float wheelAtActivation;
        float zoom;
    };
    // Steps count from the wheel's value at activation: 6 against 5 is one step, so 2.5 becomes
    // 3.5. Below one the zoom runs through fractions, 1/2 and then 1/3, so it stays positive.
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 1.0f},        {-1.0f, 1.0f, 0.0f, 0.5f}, {-2.0f, 1.0f, 0.0f, 1.0f / 3.0f},
        {1.0f, 1.0f, 0.0f, 2.0f},        {5.0f, 2.5f, 5.0f, 2.5f},  {6.0f, 2.5f, 5.0f, 3.5f},
        {-3.0f, 1.0f, -3.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CameraWindow::ZoomForWheel(c.wheel, c.sceneZoom, c.wheelAtActivation), c.zoom)
            << "wheel " << c.wheel << " at " << c.wheelAtActivation;
    }
}

class CameraWindowTest : public RendererTest {
protected:
    // The scene camera is set before a test builds its window, which takes the view's camera at
    // construction.
    void SetUp() override {
        scene_.position = Vector2D(0.3f, -0.1f);
        scene_.shakeOffset = Vector2D(0.01f, 0.0f);
        scene_.zoom = 2.5f;
        graphics->SetCurrentView(0);
        graphics->SetCamera(&scene_);
    }
    Camera scene_;
};

TEST_F(CameraWindowTest, ActivationTakesTheViewAtTheSceneCameraAndDeactivationGivesItBack) {
    CameraWindow window(nullptr);
    EXPECT_EQ(window.GetSceneCamera(), &scene_);
    EXPECT_EQ(window.GetCamera().GetTarget(), nullptr);
    EXPECT_FLOAT_EQ(window.GetCamera().boundsMax.x, 999.0f);
    EXPECT_FLOAT_EQ(window.GetCamera().boundsMin.y, -999.0f);
    window.Activate();
    ASSERT_TRUE(window.IsActive());
    EXPECT_EQ(graphics->GetCamera(), &window.GetCamera());
    // The shake offset is included: 0.3 + 0.01.
    EXPECT_FLOAT_EQ(window.GetCamera().position.x, 0.31f);
    EXPECT_FLOAT_EQ(window.GetCamera().position.y, -0.1f);
    EXPECT_FLOAT_EQ(window.GetCamera().zoom, 2.5f);
    window.GetCamera().Move(Vector2D(0.5f, 0.5f));
    window.Deactivate();
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(graphics->GetCamera(), &scene_);
    EXPECT_FLOAT_EQ(scene_.position.x, 0.3f);
}

TEST_F(CameraWindowTest, DestroyedWhileActiveItsCameraLeavesTheView) {
    auto window = std::make_unique<CameraWindow>(nullptr);
    window->Activate();
    ASSERT_EQ(graphics->GetCamera(), &window->GetCamera());
    // Without Deactivate the view ends with no camera, not the scene's, so the test sets that one
    // again itself.
    window.reset();
    EXPECT_EQ(graphics->GetCamera(), nullptr);
    // The view draws without the freed camera.
    DrawScene();
    graphics->SetCamera(&scene_);
    DrawScene();
}

} // namespace
