#pragma once

#include "core/Vector2D.h"
#include "physics/RigidBodyC.h"

// One overlap of two bodies found in a step. The normal points from body B toward body A.
// The arithmetic of a correction and of an impulse lives here so that every resolver applies it alike;
// the parts run for every neighbour of a chosen contact are defined in this header.
struct Contact {
    RigidBodyC* bodyA = nullptr;
    RigidBodyC* bodyB = nullptr;
    Vector2D movementA;
    Vector2D movementB;
    Vector2D normal;
    float penetration = 0.0f;
    float restitution = 0.0f;
    float friction = 0.0f;
    float separatingVelocity = 0.0f;
    float impulse = 0.0f;

    struct InverseMasses {
        float a;
        float b;
    };

    // Both bodies block and at least one of them can be moved: only such contacts are resolved.
    bool IsResolvable() const;
    // Of the two bodies as their masses are now (a resolver may keep them while no mass changes).
    InverseMasses GetInverseMasses() const { return {bodyA->GetInverseMass(), bodyB->GetInverseMass()}; }
    // (velocity A - velocity B) . normal, cached.
    float SeparatingVelocity();
    // Moves both bodies to remove the share of the penetration; stores the movements.
    void CorrectPenetration(float correctionFraction) { CorrectPenetration(correctionFraction, GetInverseMasses()); }
    void CorrectPenetration(float correctionFraction, InverseMasses inverseMasses);
    // Brings this contact's penetration up to date after the chosen contact moved its bodies.
    void FollowCorrection(const Contact& chosen);
    // Velocity impulse with restitution, the resting-contact rule and horizontal friction.
    void ApplyImpulse(float dt) { ApplyImpulse(dt, GetInverseMasses()); }
    void ApplyImpulse(float dt, InverseMasses inverseMasses);
};

inline float Contact::SeparatingVelocity()
{
    separatingVelocity = Vec2DotProduct(bodyA->Velocity - bodyB->Velocity, normal);
    return separatingVelocity;
}

inline void Contact::FollowCorrection(const Contact& chosen)
{
    if (bodyA == chosen.bodyA)
        penetration -= Vec2DotProduct(chosen.movementA, normal);
    else if (bodyA == chosen.bodyB)
        penetration -= Vec2DotProduct(chosen.movementB, normal);
    if (bodyB == nullptr)
        return;
    if (bodyB == chosen.bodyA)
        penetration += Vec2DotProduct(chosen.movementA, normal);
    else if (bodyB == chosen.bodyB)
        penetration += Vec2DotProduct(chosen.movementB, normal);
}
