#include "physics/Contact.h"

#include "physics/RigidBodyC.h"

bool Contact::IsResolvable() const
{
    return bodyA != nullptr && bodyB != nullptr && bodyA->Blocking && bodyB->Blocking &&
           bodyA->GetInverseMass() + bodyB->GetInverseMass() > 0.0f;
}
