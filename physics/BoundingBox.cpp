/*
 * Keeps an axis-aligned box's centre and two corners in step while it is placed, moved, scaled or
 * resized. Point and overlap tests read the corners alone, so a change of size or centre has to
 * rebuild or shift them.
 */
#include "physics/BoundingBox.h"

#include "physics/PhysicsDebugDraw.h"
#include "physics/TileSize.h"

BoundingBox::BoundingBox(float widthCells, float heightCells, const Vector2D& displacement)
    : Shape(Vector2D(), displacement), scaledWidth(widthCells * TileSize::Width),
      scaledHeight(heightCells * TileSize::Height), width(widthCells), height(heightCells)
{
    SetPosition(centre);
}

// A half size of (2, 1) gives width 4, height 2 and corners (-2, -1) and (2, 1). The scaled size
// stays zero, so SetPosition puts both corners on the centre until SetWidth and SetHeight run
// again.
BoundingBox::BoundingBox(const Vector2D& halfSize, int)
    : Shape(Vector2D(), Vector2D()), scaledWidth(0.0f), scaledHeight(0.0f), width(2.0f * halfSize.x),
      height(2.0f * halfSize.y)
{
    SetWidth(width);
    SetHeight(height);
}

void BoundingBox::SetPosition(const Vector2D& p)
{
    centre = p;
    const Vector2D half(scaledWidth / 2.0f, scaledHeight / 2.0f);
    min = centre - half;
    max = centre + half;
}

void BoundingBox::Move(const Vector2D& d)
{
    // The corners are shifted, not rebuilt, so the box keeps its present extent whichever of the
    // two sizes it came from.
    lastDisplacement = d;
    max += d;
    min += d;
    centre += d;
}

void BoundingBox::Scale(float s)
{
    centre = centre * s;
    min = min * s;
    max = max * s;
}

std::unique_ptr<Shape> BoundingBox::Clone() const { return std::make_unique<BoundingBox>(*this); }

bool BoundingBox::ContainsPoint(const Vector2D& p) const
{
    return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
}

bool BoundingBox::Intersects(const BoundingBox& o) const
{
    return max.x > o.min.x && o.max.x > min.x && max.y > o.min.y && o.max.y > min.y;
}

void BoundingBox::DebugDraw() const
{
    if (PhysicsDebugDraw* drawer = PhysicsDebugDraw::Installed())
        drawer->DrawBox(min, max, Vector4(0.0f, 1.0f, 0.0f, 1.0f), PhysicsDebugDraw::LineWidth);
}

void BoundingBox::SetWidth(float w)
{
    width = w;
    min.x = centre.x - w / 2.0f;
    max.x = centre.x + w / 2.0f;
}

void BoundingBox::SetHeight(float h)
{
    height = h;
    min.y = centre.y - h / 2.0f;
    max.y = centre.y + h / 2.0f;
}
