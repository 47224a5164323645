#pragma once

#include "physics/UShape.h"

// The box every rigid body collides with, given by its half extents in world units.
class ShapeAABB : public UShape {
public:
    ShapeAABB() : UShape(Box) {}

    void DebugDraw(const Vector3& colour) const override;
    bool ContainsPoint(const Vector2D& p) const override; // strictly inside

    Vector2D halfExtents;
};
