#include "physics/ContactList.h"

#include "core/Model.h"
#include "physics/RigidBodyC.h"

#include <limits>

namespace {
constexpr float Excluded = -std::numeric_limits<float>::infinity();
}

Contact* ContactList::Add()
{
    if (count == Capacity) {
        overflowed = true;
        return nullptr;
    }
    return &contacts[static_cast<std::size_t>(count++)];
}

void ContactList::RemoveLast()
{
    if (count == 0) {
        Model::Instance()->GetLogger().Log(true, 1, "Trying to remove 0th contact!");
        return;
    }
    --count;
}

void ContactList::Forget(const RigidBodyC* body)
{
    for (int i = 0; i < count; ++i) {
        Contact& contact = contacts[static_cast<std::size_t>(i)];
        if (contact.bodyA == body || contact.bodyB == body) {
            contact.bodyA = nullptr;
            contact.bodyB = nullptr;
        }
    }
}

void ContactList::Clear()
{
    count = 0;
    overflowed = false;
}

void ContactList::Resolve(float dt, float penetrationEpsilon, float correctionFraction)
{
    bodyIndex.Build(contacts.data(), count);
    resolvable.resize(static_cast<std::size_t>(count));
    inverseMasses.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Contact& contact = contacts[static_cast<std::size_t>(i)];
        resolvable[static_cast<std::size_t>(i)] = contact.IsResolvable();
        if (resolvable[static_cast<std::size_t>(i)])
            inverseMasses[static_cast<std::size_t>(i)] = contact.GetInverseMasses();
    }
    ResolveInterpenetration(penetrationEpsilon, correctionFraction);
    ResolveVelocities(dt);
}

float ContactList::PenetrationKey(int index) const
{
    return resolvable[static_cast<std::size_t>(index)] ? contacts[static_cast<std::size_t>(index)].penetration
                                                        : Excluded;
}

float ContactList::ClosingKey(int index)
{
    return resolvable[static_cast<std::size_t>(index)] ? -contacts[static_cast<std::size_t>(index)].SeparatingVelocity()
                                                        : Excluded;
}

// Only the chosen contact's two bodies move, so only their contacts change: each pass keeps the
// worst contact ranked and updates just those, which gives the choices of a full scan per iteration.
void ContactList::ResolveInterpenetration(float penetrationEpsilon, float correctionFraction)
{
    ranking.Reset(count);
    for (int i = 0; i < count; ++i)
        ranking.Set(i, PenetrationKey(i));
    const int iterations = count * IterationsPerContact;
    for (int iteration = 0; iteration < iterations; ++iteration) {
        const int best = ranking.Best();
        if (best < 0 || !(ranking.Key(best) > penetrationEpsilon))
            return;
        Contact& chosen = contacts[static_cast<std::size_t>(best)];
        chosen.CorrectPenetration(correctionFraction, inverseMasses[static_cast<std::size_t>(best)]);
        bodyIndex.ForNeighbours(best, chosen.movementA.IsNonZero(), chosen.movementB.IsNonZero(), [&](int index) {
            contacts[static_cast<std::size_t>(index)].FollowCorrection(chosen);
            ranking.Set(index, PenetrationKey(index));
        });
    }
}

void ContactList::ResolveVelocities(float dt)
{
    ranking.Reset(count);
    for (int i = 0; i < count; ++i)
        ranking.Set(i, ClosingKey(i));
    const int iterations = count * IterationsPerContact;
    for (int iteration = 0; iteration < iterations; ++iteration) {
        const int best = ranking.Best();
        if (best < 0 || !(ranking.Key(best) > 0.0f))
            return;
        Contact& chosen = contacts[static_cast<std::size_t>(best)];
        const Vector2D velocityA = chosen.bodyA->Velocity;
        const Vector2D velocityB = chosen.bodyB->Velocity;
        chosen.ApplyImpulse(dt, inverseMasses[static_cast<std::size_t>(best)]);
        bodyIndex.ForNeighbours(best, chosen.bodyA->Velocity != velocityA, chosen.bodyB->Velocity != velocityB,
                                [&](int index) { ranking.Set(index, ClosingKey(index)); });
    }
}
