#pragma once

#include "core/Vector2D.h"
#include "physics/RigidBodyC.h"

#include <algorithm>

// One overlap of two bodies found in a step. The normal points from body B toward body A.
// The arithmetic of a correction and of an impulse lives here so that every resolver applies it alike;
// the parts a resolver runs in its loops are defined in this header.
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
    // What an impulse needs of the contact besides its normal, fixed while its bodies' masses and
    // accelerations are.
    struct ImpulseTerms {
        float restitution;
        float friction;
        float resting; // the closing velocity the bodies' accelerations bring in one step
    };

    // Both bodies block and at least one of them can be moved: only such contacts are resolved.
    bool IsResolvable() const;
    // The same rule for two bodies given by whether they block and their inverse masses.
    static bool IsResolvable(bool blocksA, bool blocksB, InverseMasses inverseMasses)
    {
        return blocksA && blocksB && inverseMasses.a + inverseMasses.b > 0.0f;
    }
    // Of the two bodies as their masses are now (a resolver may keep them while no mass changes).
    InverseMasses GetInverseMasses() const { return {bodyA->GetInverseMass(), bodyB->GetInverseMass()}; }
    // (velocity A - velocity B) . normal, cached; also of velocities a resolver keeps for the bodies.
    float SeparatingVelocity() { return SeparatingVelocity(bodyA->Velocity, bodyB->Velocity); }
    float SeparatingVelocity(const Vector2D& velocityA, const Vector2D& velocityB);
    // Moves both bodies to remove the share of the penetration; stores the movements.
    void CorrectPenetration(float correctionFraction) { CorrectPenetration(correctionFraction, GetInverseMasses()); }
    void CorrectPenetration(float correctionFraction, InverseMasses inverseMasses);
    // Brings this contact's penetration up to date after the chosen contact moved its bodies.
    void FollowCorrection(const Contact& chosen);
    // Velocity impulse with restitution, the resting-contact rule and horizontal friction.
    void ApplyImpulse(float dt) { ApplyImpulse(dt, GetInverseMasses()); }
    void ApplyImpulse(float dt, InverseMasses inverseMasses) { ApplyImpulse(dt, inverseMasses, bodyA->Velocity, bodyB->Velocity); }
    // On the velocities the resolver keeps for body A and body B (the same one for a body that meets itself).
    void ApplyImpulse(float dt, InverseMasses inverseMasses, Vector2D& velocityA, Vector2D& velocityB);
    ImpulseTerms GetImpulseTerms(float dt) const { return GetImpulseTerms(dt, bodyA->GetAcceleration(), bodyB->GetAcceleration()); }
    // The same from the bodies' accelerations as a resolver keeps them.
    ImpulseTerms GetImpulseTerms(float dt, const Vector2D& accelerationA, const Vector2D& accelerationB) const;
    // The same impulse from the terms alone, for a resolver that keeps the contact's results apart:
    // returns the impulse and sets `separating` to the separating velocity before it.
    static float ApplyImpulse(const Vector2D& normal, ImpulseTerms terms, InverseMasses inverseMasses,
                              Vector2D& velocityA, Vector2D& velocityB, float& separating);
    static float SeparatingVelocity(const Vector2D& velocityA, const Vector2D& velocityB, const Vector2D& normal)
    {
        return Vec2DotProduct(velocityA - velocityB, normal);
    }
    // The change of the penetration when the body at end A (atA) or end B moves by `movement`.
    static float FollowMovement(float penetration, const Vector2D& movement, const Vector2D& normal, bool atA);
    // The movements of the two bodies that take away the share of the penetration.
    static void Correction(const Vector2D& normal, float penetration, float correctionFraction,
                           InverseMasses inverseMasses, Vector2D& movementA, Vector2D& movementB);
    // FollowCorrection's rule, given which of this contact's ends is which of the chosen contact's
    // bodies (an end without a body is neither) and the chosen contact's movements.
    static float FollowEnds(float penetration, const Vector2D& normal, bool aIsChosenA, bool aIsChosenB,
                            bool bIsChosenA, bool bIsChosenB, const Vector2D& chosenMovementA,
                            const Vector2D& chosenMovementB);
};

inline float Contact::SeparatingVelocity(const Vector2D& velocityA, const Vector2D& velocityB)
{
    separatingVelocity = SeparatingVelocity(velocityA, velocityB, normal);
    return separatingVelocity;
}

inline float Contact::FollowMovement(float penetration, const Vector2D& movement, const Vector2D& normal, bool atA)
{
    const float along = Vec2DotProduct(movement, normal);
    const float closer = penetration - along;
    const float further = penetration + along;
    return atA ? closer : further;
}

inline float Contact::FollowEnds(float penetration, const Vector2D& normal, bool aIsChosenA, bool aIsChosenB,
                                bool bIsChosenA, bool bIsChosenB, const Vector2D& chosenMovementA,
                                const Vector2D& chosenMovementB)
{
    if (aIsChosenA)
        penetration = FollowMovement(penetration, chosenMovementA, normal, true);
    else if (aIsChosenB)
        penetration = FollowMovement(penetration, chosenMovementB, normal, true);
    if (bIsChosenA)
        penetration = FollowMovement(penetration, chosenMovementA, normal, false);
    else if (bIsChosenB)
        penetration = FollowMovement(penetration, chosenMovementB, normal, false);
    return penetration;
}

inline void Contact::FollowCorrection(const Contact& chosen)
{
    const bool hasB = bodyB != nullptr;
    penetration = FollowEnds(penetration, normal, bodyA == chosen.bodyA, bodyA == chosen.bodyB,
                             hasB && bodyB == chosen.bodyA, hasB && bodyB == chosen.bodyB, chosen.movementA,
                             chosen.movementB);
}

inline void Contact::Correction(const Vector2D& normal, float penetration, float correctionFraction,
                                InverseMasses inverseMasses, Vector2D& movementA, Vector2D& movementB)
{
    const float inverseMassA = inverseMasses.a;
    const float inverseMassB = inverseMasses.b;
    const float k = penetration / (inverseMassA + inverseMassB);
    const Vector2D move = normal * k * correctionFraction;
    movementA = move * inverseMassA;
    movementB = move * -inverseMassB;
}

inline void Contact::CorrectPenetration(float correctionFraction, InverseMasses inverseMasses)
{
    Correction(normal, penetration, correctionFraction, inverseMasses, movementA, movementB);
    bodyA->Position += movementA;
    bodyB->Position += movementB;
}

inline Contact::ImpulseTerms Contact::GetImpulseTerms(float dt, const Vector2D& accelerationA,
                                                     const Vector2D& accelerationB) const
{
    return {restitution, friction, Vec2DotProduct(accelerationA - accelerationB, normal) * dt};
}

inline void Contact::ApplyImpulse(float dt, InverseMasses inverseMasses, Vector2D& velocityA, Vector2D& velocityB)
{
    impulse = ApplyImpulse(normal, GetImpulseTerms(dt), inverseMasses, velocityA, velocityB, separatingVelocity);
}

inline float Contact::ApplyImpulse(const Vector2D& normal, ImpulseTerms terms, InverseMasses inverseMasses,
                                   Vector2D& velocityA, Vector2D& velocityB, float& separating)
{
    const float s = SeparatingVelocity(velocityA, velocityB, normal);
    separating = s;
    float newVelocity = -terms.restitution * s;
    if (terms.resting < 0.0f)
        newVelocity = std::max(0.0f, newVelocity + terms.restitution * terms.resting);
    const float inverseMassA = inverseMasses.a;
    const float inverseMassB = inverseMasses.b;
    const float impulse = (newVelocity - s) / (inverseMassA + inverseMassB);
    velocityA += normal * impulse * inverseMassA;
    velocityB += normal * impulse * -inverseMassB;
    velocityA.x -= velocityA.x * terms.friction;
    velocityB.x -= velocityB.x * terms.friction;
    return impulse;
}
