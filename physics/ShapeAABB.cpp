/*
 * Draws the box around its body's position and tests points against it; without a body it draws
 * nothing and contains nothing.
 */
#include "physics/ShapeAABB.h"

#include "physics/PhysicsDebugDraw.h"
#include "physics/RigidBodyC.h"

#include <cmath>

void ShapeAABB::DebugDraw(const Vector3& colour) const
{
    PhysicsDebugDraw* drawer = PhysicsDebugDraw::When(PhysicsDebugDraw::Kind::Shapes);
    if (drawer == nullptr || GetBody() == nullptr)
        return;
    const Vector2D& centre = GetBody()->Position;
    drawer->DrawBox(centre - halfExtents, centre + halfExtents, Vector4(colour.x, colour.y, colour.z, 1.0f),
                    PhysicsDebugDraw::LineWidth);
}

bool ShapeAABB::ContainsPoint(const Vector2D& p) const
{
    if (GetBody() == nullptr)
        return false;
    const Vector2D d = GetBody()->Position - p;
    // With half extents of 2 and 1, an offset of (1.9, -0.9) is inside and (2, 0) is not.
    return std::fabs(d.x) < halfExtents.x && std::fabs(d.y) < halfExtents.y;
}
