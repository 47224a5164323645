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

void Contact::ApplyImpulse(float dt, InverseMasses inverseMasses)
{
    const float s = SeparatingVelocity();
    float newVelocity = -restitution * s;
    const float resting = Vec2DotProduct(bodyA->GetAcceleration() - bodyB->GetAcceleration(), normal) * dt;
    if (resting < 0.0f)
        newVelocity = std::max(0.0f, newVelocity + restitution * resting);
    const float inverseMassA = inverseMasses.a;
    const float inverseMassB = inverseMasses.b;
    impulse = (newVelocity - s) / (inverseMassA + inverseMassB);
    bodyA->Velocity += normal * impulse * inverseMassA;
    bodyB->Velocity += normal * impulse * -inverseMassB;
    bodyA->Velocity.x -= bodyA->Velocity.x * friction;
    bodyB->Velocity.x -= bodyB->Velocity.x * friction;
}
