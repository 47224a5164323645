#pragma once

#include <memory>

#include "core/Vector2D.h"

class BoundingBox;

// Base of the axis-aligned geometry boxes: a centre and the last displacement given to it.
class Shape {
public:
    Shape(const Vector2D& centre, const Vector2D& displacement);
    virtual ~Shape() = default;

    virtual void SetPosition(const Vector2D& p);
    virtual void Move(const Vector2D& d);
    // Scales the shape about the origin.
    virtual void Scale(float s) = 0;
    virtual bool ContainsPoint(const Vector2D& p) const;
    virtual bool Intersects(const BoundingBox& other) const;
    virtual bool TestOverlap(const BoundingBox& other) const;
    virtual bool Overlaps(const BoundingBox& other) const;
    virtual BoundingBox GetBounds() const = 0;
    // A copy owned by the caller.
    virtual std::unique_ptr<Shape> Clone() const = 0;
    virtual void DebugDraw() const = 0;

    const Vector2D& GetPosition() const { return centre; }
    const Vector2D& GetLastDisplacement() const { return lastDisplacement; }

protected:
    Vector2D centre;
    Vector2D lastDisplacement;
};
