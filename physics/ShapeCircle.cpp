/*
 * Tests points against a circle around its body's position and draws it as the enclosing square;
 * without a body it contains and draws nothing.
 */
#include "physics/ShapeCircle.h"

#include "physics/PhysicsDebugDraw.h"
#include "physics/RigidBodyC.h"

void ShapeCircle::DebugDraw(const Vector3& colour) const
{
    PhysicsDebugDraw* drawer = PhysicsDebugDraw::When(PhysicsDebugDraw::Kind::Shapes);
    if (drawer == nullptr || GetBody() == nullptr)
        return;
    const Vector2D& centre = GetBody()->Position;
    const Vector2D half(radius, radius);
    drawer->DrawBox(centre - half, centre + half, Vector4(colour.x, colour.y, colour.z, 1.0f),
                    PhysicsDebugDraw::LineWidth);
}

bool ShapeCircle::ContainsPoint(const Vector2D& p) const
{
    // Comparing squares avoids the root; a point exactly on the rim is outside.
    return GetBody() != nullptr && Vec2SquareLength(GetBody()->Position - p) < radius * radius;
}
