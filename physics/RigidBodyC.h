#pragma once

#include "core/Vector2D.h"
#include "core/Vector3.h"
#include "physics/BoundingBox.h"
#include "physics/ShapeAABB.h"
#include "world/Component.h"

#include <cstdint>
#include <vector>

class Ray;
class TransformC;
class UPhysics;

// An entity's body in the physics world: a box measured in grid cells, moved by explicit
// integration and pushed apart by contact resolution. Mass 0 makes it static; Blocking false
// makes it a trigger whose overlaps are reported but never resolved.
class RigidBodyC : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Rigidbody;

    RigidBodyC();
    ~RigidBodyC() override;

    void Initialize() override;
    // Outlines the box at the transform, whatever the debug flags say (the editor calls it).
    void DebugDraw() override;

    // One explicit step: position from the old velocity, then velocity from force, gravity,
    // damping and the speed limit. Static bodies do nothing.
    void Integrate(float dt, float maxVelocity);
    void SyncTransform();
    void SetPosition(const Vector2D& p);
    void Translate(const Vector2D& d);
    void SetVelocity(const Vector2D& v) { Velocity = v; }
    void ClearVelocity() { Velocity = Vector2D(); }
    void AddForce(const Vector2D& f) { force += f; }
    // The caller keeps the ray; it must outlive its place in this body.
    void AddRay(Ray* ray) { rays.push_back(ray); }
    void RemoveRay(const Ray* ray);
    const std::vector<Ray*>& GetRays() const { return rays; }

    // The box centred on the transform (on Position while no transform is linked).
    BoundingBox GetBoundingBox() const;
    Vector2D GetHitboxSize() const;
    void SetHitboxSize(float width, float height);
    void DebugDrawShape(const Vector3& colour) const;

    bool IsStatic() const { return Mass == 0.0f; }
    // Follows Mass as it is now: components change Mass at run time.
    float GetInverseMass() const { return Mass > 0.0f ? 1.0f / Mass : 0.0f; }
    const Vector2D& GetAcceleration() const { return acceleration; }
    const Vector2D& GetPreviousPosition() const { return previousPosition; }
    const ShapeAABB& GetShape() const { return shape; }
    UPhysics* GetWorld() const { return world; }

    Vector2D Hitbox_Size{1.0f, 1.0f}; // grid cells
    Vector2D Gravity{0.0f, -0.98f};
    int Layer = 0;
    Vector2D Position;
    Vector2D Velocity;
    float Mass = 1.0f;
    float Restituition = 0.0f;
    float Friction = 0.0f;
    float Damping = 0.01f; // share of the velocity kept after one second
    bool Blocking = true;
    bool Add_To_Physics = true;
    bool Logic_Distance = true;
    bool HasGravity = false;

private:
    friend class UPhysics; // keeps the world it belongs to up to date
    friend class BodyContactIndex; // numbers the bodies of a pool in place

    void Set_Position(Vector2D p) { SetPosition(p); }
    // pow(Damping, dt), taken again only when either changed since the last step.
    float DampingFactor(float dt);

    std::vector<Ray*> rays;
    Vector2D previousPosition;
    Vector2D acceleration;
    Vector2D force;
    float factorDamping = 0.0f; // the Damping and step that dampingFactor was taken for
    float factorStep = 0.0f;
    float dampingFactor = 1.0f;
    TransformC* transform = nullptr;
    ShapeAABB shape;
    UPhysics* world = nullptr;
    // The body's group in the contact index built last with `indexStamp`.
    int indexGroup = 0;
    std::uint64_t indexStamp = 0;
};
