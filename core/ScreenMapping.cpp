/*
 * Converts points between world, screen and pixel coordinates and tests horizontal distance from
 * the camera.
 */
#include "core/ScreenMapping.h"

#include <cmath>

Vector2D ScreenToWorld(const Vector2D& p, const CameraView* view) {
    return view == nullptr ? p : p / view->zoom + view->centre;
}

Vector2D WorldToScreen(const Vector2D& p, const CameraView* view) {
    // With centre (0, 0) and zoom 0.5, the point (1, 0) becomes (0.75, 0.5).
    return view == nullptr ? p : ((p - view->centre) * view->zoom + Vector2D(1, 1)) / 2.0f;
}

Vector2D WorldToPixel(const Vector2D& p, const CameraView* view, const Vector2D& windowSize) {
    return view == nullptr ? p : WorldToScreen(p, view) * windowSize;
}

bool IsWithinLogicDistance(const Vector2D& p, const CameraView& view, const Vector2D& logicDistance) {
    return std::fabs(p.x - view.centre.x) < logicDistance.x;
}

bool IsFarOffScreen(const Vector2D& p, const CameraView& view) {
    const float dx = p.x - view.centre.x;
    // Same as |dx| * zoom > 2, the full width of -1..1; the zero test keeps the division defined.
    return dx != 0.0f && view.zoom > 2.0f / std::fabs(dx);
}
