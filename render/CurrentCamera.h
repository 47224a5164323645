#pragma once

#include "core/ScreenMapping.h"

class Camera;

// The camera of the renderer's current view, or null (no renderer, no camera).
Camera* CurrentCamera();
// Its centre and zoom for the screen conversions; false without a camera.
bool CurrentCameraView(CameraView& view);
// More than a screen width from the current camera; never without a camera.
bool IsFarFromCamera(const Vector2D& position);
// The frame's delta time the renderer's host reports (0 while paused or without a renderer).
float FrameDeltaTime();
