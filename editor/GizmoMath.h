#pragma once

#include <optional>

#include "core/Vector2D.h"

// The arithmetic of the placed-object gizmos. Each answers nothing where the cursor gives no direction or
// the result would not be a finite number, so that no NaN or infinite value reaches a mesh.

// The rotation of the cursor around centre, in radians in (0, 2 pi], counted counter-clockwise from the
// direction of handle: with the handle straight above the centre, the cursor to its left gives pi / 2, to
// its right 3 pi / 2 and straight up 2 pi.
std::optional<float> GizmoAngle(Vector2D centre, Vector2D handle, Vector2D cursor);

// The factor a corner drag scales by: the cursor's distance from the opposite corner along the diagonal,
// over the diagonal's length (1 with the cursor on the corner, 2 at twice the diagonal).
std::optional<float> CornerScaleFactor(Vector2D corner, Vector2D opposite, Vector2D cursor);
