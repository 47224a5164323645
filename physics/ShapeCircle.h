#pragma once

#include "physics/UShape.h"

// A circle shape with its tests in the narrow phase; no body creates one at present.
class ShapeCircle : public UShape {
public:
    ShapeCircle() : UShape(Circle) {}

    void DebugDraw(const Vector3& colour) const override;
    bool ContainsPoint(const Vector2D& p) const override;

    float radius = 0.0f;
};
