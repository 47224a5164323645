/*
 * Checks both bodies for null before the shared rule reads them.
 */
#include "physics/Contact.h"

#include "physics/RigidBodyC.h"

bool Contact::IsResolvable() const
{
    return bodyA != nullptr && bodyB != nullptr && IsResolvable(bodyA->Blocking, bodyB->Blocking, GetInverseMasses());
}
