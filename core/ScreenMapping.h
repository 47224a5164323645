#pragma once

#include "core/Vector2D.h"

// What the screen conversions need of the current camera: its view centre (position + shake offset)
// and zoom. A null view means there is no camera.
struct CameraView {
    Vector2D centre;
    float zoom = 1.0f;
};

// From normalised screen coordinates (-1..1) to world; p unchanged without a camera.
Vector2D ScreenToWorld(const Vector2D& p, const CameraView* view);
// From world to 0..1 screen coordinates; p unchanged without a camera.
Vector2D WorldToScreen(const Vector2D& p, const CameraView* view);
// WorldToScreen times the window size in pixels; p unchanged without a camera.
Vector2D WorldToPixel(const Vector2D& p, const CameraView* view, const Vector2D& windowSize);
// Only the horizontal distance to the view centre counts.
bool IsWithinLogicDistance(const Vector2D& p, const CameraView& view, const Vector2D& logicDistance);
// More than one screen width away horizontally.
bool IsFarOffScreen(const Vector2D& p, const CameraView& view);
