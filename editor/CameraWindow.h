#pragma once

#include "core/Vector2D.h"
#include "editor/GuiWindow.h"
#include "render/Camera.h"

// "Debug_Camera": a free camera that takes the place of the scene's camera in the current view while it is
// active, moved with the arrow keys or a middle-button drag and zoomed with the wheel. Destroyed while
// active, its camera leaves the view (the camera lets go of every view that uses it).
class CameraWindow : public GuiWindow {
public:
    // Its camera starts as the current view's camera, without a target and with bounds of +-999.
    explicit CameraWindow(EntityList* list);

    void UpdateGameplay(EntityList* list) override;
    void DrawGameplay(EntityList* list) override;

    // The buttons: the view shows this window's camera (at the scene camera's place and zoom), or the scene's
    // camera again. Nothing without a scene camera.
    void Activate();
    void Deactivate();

    // The zoom for a wheel position, counted from the scene camera's zoom at the wheel position of activation:
    // one step changes it by 1 above 1, and below 1 it runs 1/2, 1/3, ...
    static float ZoomForWheel(float wheel, float sceneZoom, float wheelAtActivation);

    bool IsActive() const { return active_; }
    Camera& GetCamera() { return camera_; }
    Camera* GetSceneCamera() const { return sceneCamera_; }

private:
    bool active_ = false;
    Camera camera_;
    Camera* sceneCamera_ = nullptr;
    float wheelAtActivation_ = 0.0f;
};
