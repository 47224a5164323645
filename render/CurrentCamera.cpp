/*
 * Gives callers the current view's camera data and frame time, with a harmless default when there
 * is no renderer or camera.
 */
#include "render/CurrentCamera.h"

#include "render/Camera.h"
#include "render/Graphics.h"

Camera* CurrentCamera()
{
    Graphics* graphics = Graphics::Current();
    return graphics ? graphics->GetCamera() : nullptr;
}

bool CurrentCameraView(CameraView& view)
{
    const Camera* camera = CurrentCamera();
    if (!camera)
        return false;
    view.centre = camera->ViewCentre();
    view.zoom = camera->zoom;
    return true;
}

bool IsFarFromCamera(const Vector2D& position)
{
    CameraView view;
    // The order matters: view is filled in only when CurrentCameraView succeeds.
    return CurrentCameraView(view) && IsFarOffScreen(position, view);
}

float FrameDeltaTime()
{
    Graphics* graphics = Graphics::Current();
    return graphics ? graphics->Host().DeltaTime() : 0.0f;
}
