#include "physics/Contact.h"

#include "physics/RigidBodyC.h"

#include <algorithm>

bool Contact::IsResolvable() const
{
    return bodyA != nullptr && bodyB != nullptr && bodyA->Blocking && bodyB->Blocking &&
           bodyA->GetInverseMass() + bodyB->GetInverseMass() > 0.0f;
}

float Contact::SeparatingVelocity()
{
    separatingVelocity = Vec2DotProduct(bodyA->Velocity - bodyB->Velocity, normal);
    return separatingVelocity;
}

void Contact::CorrectPenetration(float correctionFraction)
{
    const float inverseMassA = bodyA->GetInverseMass();
    const float inverseMassB = bodyB->GetInverseMass();
    const float k = penetration / (inverseMassA + inverseMassB);
    const Vector2D move = normal * k * correctionFraction;
    movementA = move * inverseMassA;
    movementB = move * -inverseMassB;
    bodyA->Position += movementA;
    bodyB->Position += movementB;
}

void Contact::FollowCorrection(const Contact& chosen)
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

void Contact::ApplyImpulse(float dt)
{
    const float s = SeparatingVelocity();
    float newVelocity = -restitution * s;
    const float resting = Vec2DotProduct(bodyA->GetAcceleration() - bodyB->GetAcceleration(), normal) * dt;
    if (resting < 0.0f)
        newVelocity = std::max(0.0f, newVelocity + restitution * resting);
    const float inverseMassA = bodyA->GetInverseMass();
    const float inverseMassB = bodyB->GetInverseMass();
    impulse = (newVelocity - s) / (inverseMassA + inverseMassB);
    bodyA->Velocity += normal * impulse * inverseMassA;
    bodyB->Velocity += normal * impulse * -inverseMassB;
    bodyA->Velocity.x -= bodyA->Velocity.x * friction;
    bodyB->Velocity.x -= bodyB->Velocity.x * friction;
}
