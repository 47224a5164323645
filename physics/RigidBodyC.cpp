/*
 * Moves a body and keeps its box, its transform and its registered fields together. Initialize
 * takes the position from the transform; afterwards Position leads, and the transform follows
 * through SyncTransform. Integrate changes Position alone, so GetBoundingBox reports the old place
 * until that sync. Forces gathered by AddForce act in the next Integrate of a moving body, which
 * then clears them.
 */
#include "physics/RigidBodyC.h"

#include "physics/PhysicsDebugDraw.h"
#include "physics/TileSize.h"
#include "physics/UPhysics.h"
#include "world/TransformC.h"

#include <algorithm>
#include <cmath>

RigidBodyC::RigidBodyC()
{
    AddLink(&transform, true);
    AddField("Hitbox_Size", &Hitbox_Size, "");
    AddField("Blocking", &Blocking, "");
    AddField("Layer", &Layer, "");
    AddField("Mass", &Mass, "");
    AddField("Friction", &Friction, "");
    AddField("Restituition", &Restituition, "");
    AddField("Velocity", &Velocity, "");
    AddField("Position", &Position, "");
    AddField("Damping", &Damping, "");
    AddField("Gravity", &Gravity, "");
    AddField("HasGravity", &HasGravity, "");
    AddField("Logic_Distance", &Logic_Distance, "");
    AddField("Add_To_Physics", &Add_To_Physics, "");
    AddSavedValue(&Position);
    AddFunction("Set_Position", &RigidBodyC::Set_Position);
    // The narrow phase finds a contact's bodies through their shapes, so the shape needs this link
    // back.
    shape.SetBody(this);
}

RigidBodyC::~RigidBodyC()
{
    if (world != nullptr)
        world->Forget(*this);
}

void RigidBodyC::Initialize()
{
    // A linked transform overrides whatever Position held before.
    if (transform != nullptr)
        Position = transform->position;
    shape.SetBody(this);
    // Cells become half extents in world units: 3 cells with a tile width of 10 give 15.
    shape.halfExtents = Vector2D(Hitbox_Size.x * TileSize::Width / 2.0f, Hitbox_Size.y * TileSize::Height / 2.0f);
}

void RigidBodyC::DebugDraw()
{
    PhysicsDebugDraw* drawer = PhysicsDebugDraw::Installed();
    if (drawer == nullptr)
        return;
    const BoundingBox box = GetBoundingBox();
    drawer->DrawBox(box.GetMin(), box.GetMax(), Vector4(1.0f, 0.0f, 0.0f, 1.0f), PhysicsDebugDraw::LineWidth);
}

void RigidBodyC::Integrate(float dt, float maxVelocity)
{
    if (IsStatic())
        return;
    previousPosition = Position;
    // Runs before the velocity changes. From rest, with gravity -0.98, no damping and steps of
    // 0.5, the first step only sets the velocity to -0.49 and the second moves the body by -0.245.
    Position += Velocity * dt;
    acceleration = HasGravity ? Gravity : Vector2D();
    // Force is divided by the mass, while gravity is already an acceleration and acts alike on
    // light and heavy bodies.
    Velocity += (force * GetInverseMass() + acceleration) * dt;
    // Damping 0 or less means no damping (0^dt would stop the body dead every step).
    if (Damping > 0.0f)
        Velocity *= DampingFactor(dt);
    // Keeps the direction and cuts the length: (6, 8) with a limit of 5 becomes (3, 4). The capped
    // velocity moves the body in the next step.
    if (Vec2DotProduct(Velocity, Velocity) > maxVelocity * maxVelocity)
        Velocity = Vec2Normalize(Velocity) * maxVelocity;
    force = Vector2D();
}

float RigidBodyC::DampingFactor(float dt)
{
    // The power makes damping independent of the step length: 0.25 with steps of 0.5 gives 0.5,
    // and two such steps leave 0.25. The starting factorDamping of 0 cannot match, as Integrate
    // asks only for a Damping above 0.
    if (Damping != factorDamping || dt != factorStep) {
        factorDamping = Damping;
        factorStep = dt;
        dampingFactor = std::pow(Damping, dt);
    }
    return dampingFactor;
}

void RigidBodyC::SyncTransform()
{
    if (transform != nullptr)
        transform->position = Position;
}

void RigidBodyC::RemoveRay(const Ray* ray)
{
    // Drops every entry for this ray but does not delete it, as the caller owns it.
    rays.erase(std::remove(rays.begin(), rays.end(), ray), rays.end());
}

void RigidBodyC::SetPosition(const Vector2D& p)
{
    Position = p;
    SyncTransform();
}

void RigidBodyC::Translate(const Vector2D& d)
{
    Position += d;
    SyncTransform();
}

BoundingBox RigidBodyC::GetBoundingBox() const
{
    BoundingBox box(0.0f, 0.0f, Vector2D());
    box.SetPosition(transform != nullptr ? transform->position : Position);
    box.SetWidth(2.0f * shape.halfExtents.x);
    box.SetHeight(2.0f * shape.halfExtents.y);
    return box;
}

Vector2D RigidBodyC::GetHitboxSize() const { return Vector2D(2.0f * shape.halfExtents.x, 2.0f * shape.halfExtents.y); }

// Takes world units, not cells, and leaves Hitbox_Size alone, so a later Initialize replaces this
// size.
void RigidBodyC::SetHitboxSize(float width, float height) { shape.halfExtents = Vector2D(width / 2.0f, height / 2.0f); }

void RigidBodyC::DebugDrawShape(const Vector3& colour) const
{
    shape.DebugDraw(colour);
    PhysicsDebugDraw* drawer = PhysicsDebugDraw::When(PhysicsDebugDraw::Kind::Lines);
    if (drawer == nullptr)
        return;
    // The line shows one second of travel at the current velocity.
    const Vector2D from = transform != nullptr ? transform->position : Position;
    drawer->DrawLine(from, from + Velocity, Vector4(1.0f, 0.0f, 0.0f, 1.0f), PhysicsDebugDraw::LineWidth);
}
