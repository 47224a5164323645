#pragma once

#include "core/Vector2D.h"

class RigidBodyC;

// One overlap of two bodies found in a step. The normal points from body B toward body A.
// The arithmetic of a correction and of an impulse lives here so that every resolver applies it alike.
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

    // Both bodies block and at least one of them can be moved: only such contacts are resolved.
    bool IsResolvable() const;
    // (velocity A - velocity B) . normal, cached.
    float SeparatingVelocity();
    // Moves both bodies to remove the share of the penetration; stores the movements.
    void CorrectPenetration(float correctionFraction);
    // Brings this contact's penetration up to date after the chosen contact moved its bodies.
    void FollowCorrection(const Contact& chosen);
    // Velocity impulse with restitution, the resting-contact rule and horizontal friction.
    void ApplyImpulse(float dt);
};
