#pragma once

#include "core/Vector2D.h"

class BoundingBox;

// Base of the axis-aligned geometry boxes: a centre and the last displacement given to it.
class Shape {
public:
    Shape(const Vector2D& centre, const Vector2D& displacement);
    virtual ~Shape() = default;

    virtual void SetPosition(const Vector2D& p);
    virtual void Move(const Vector2D& d);
    virtual bool ContainsPoint(const Vector2D& p) const;
    virtual bool Intersects(const BoundingBox& other) const;
    virtual void DebugDraw() const = 0;

    const Vector2D& GetPosition() const { return centre; }
    const Vector2D& GetLastDisplacement() const { return lastDisplacement; }

protected:
    Vector2D centre;
    Vector2D lastDisplacement;
};
