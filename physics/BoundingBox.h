#pragma once

#include "physics/Shape.h"

// Axis-aligned box with its corners kept ready. It keeps two sizes: the scaled size (world
// units) that SetPosition rebuilds the corners from, and the width and height that SetWidth and
// SetHeight use. Boxes sized with SetWidth/SetHeight have a zero scaled size, so they are placed first.
class BoundingBox : public Shape {
public:
    // A box of grid cells (one cell is 0.01459 x 0.025) centred on the origin.
    BoundingBox(float widthCells, float heightCells, const Vector2D& displacement);
    // A box twice the half size, centred on the origin; the int is unused.
    BoundingBox(const Vector2D& halfSize, int);

    void SetPosition(const Vector2D& p) override;
    void Move(const Vector2D& d) override;
    // Centre and corners scaled about the origin; the sizes are kept.
    void Scale(float s) override;
    bool ContainsPoint(const Vector2D& p) const override; // edges inside
    bool Intersects(const BoundingBox& other) const override; // touching edges do not intersect
    bool Overlaps(const BoundingBox& other) const override { return Intersects(other); }
    BoundingBox GetBounds() const override { return *this; }
    std::unique_ptr<Shape> Clone() const override;
    void DebugDraw() const override;

    Vector2D GetMin() const { return min; }
    Vector2D GetMax() const { return max; }
    float GetWidth() const { return width; }
    float GetHeight() const { return height; }
    void SetWidth(float w);
    void SetHeight(float h);

private:
    Vector2D min;
    Vector2D max;
    float scaledWidth;
    float scaledHeight;
    float width;
    float height;
};
