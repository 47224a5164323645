#include "physics/Contact.h"

#include "physics/RigidBodyC.h"

#include <algorithm>

bool Contact::IsResolvable() const
{
    return bodyA != nullptr && bodyB != nullptr && bodyA->Blocking && bodyB->Blocking &&
           bodyA->GetInverseMass() + bodyB->GetInverseMass() > 0.0f;
}

void Contact::CorrectPenetration(float correctionFraction, InverseMasses inverseMasses)
{
    const float inverseMassA = inverseMasses.a;
    const float inverseMassB = inverseMasses.b;
    const float k = penetration / (inverseMassA + inverseMassB);
    const Vector2D move = normal * k * correctionFraction;
    movementA = move * inverseMassA;
    movementB = move * -inverseMassB;
    bodyA->Position += movementA;
    bodyB->Position += movementB;
}

void Contact::ApplyImpulse(float dt, InverseMasses inverseMasses, Vector2D& velocityA, Vector2D& velocityB)
{
    const float s = SeparatingVelocity(velocityA, velocityB);
    float newVelocity = -restitution * s;
    const float resting = Vec2DotProduct(bodyA->GetAcceleration() - bodyB->GetAcceleration(), normal) * dt;
    if (resting < 0.0f)
        newVelocity = std::max(0.0f, newVelocity + restitution * resting);
    const float inverseMassA = inverseMasses.a;
    const float inverseMassB = inverseMasses.b;
    impulse = (newVelocity - s) / (inverseMassA + inverseMassB);
    velocityA += normal * impulse * inverseMassA;
    velocityB += normal * impulse * -inverseMassB;
    velocityA.x -= velocityA.x * friction;
    velocityB.x -= velocityB.x * friction;
}
