/*
 * Resolves a list of contacts in two passes over copies of their data: one corrects positions,
 * worst penetration first, the other applies impulses, fastest closing contact first. KeepInputs
 * builds the body index and the copies that both passes read, so it comes before everything else.
 * The penetration pass writes its results back itself, while the velocity results stay in the
 * copies until WriteVelocityResults. The passes write separate arrays and the velocity pass
 * touches no body, which lets the two run side by side.
 */
#include "physics/ContactList.h"

#include "core/Model.h"
#include "physics/CacheLineSweep.h"
#include "physics/RigidBodyC.h"

#include <cmath>
#include <limits>

namespace {

// Minus infinity is greater than no threshold, so a contact with this key ends a pass's loop
// instead of being chosen.
constexpr float Excluded = -std::numeric_limits<float>::infinity();

// The parts of a velocity an impulse changed. One that is not finite counts as changing both: its
// product with zero is not zero.
BodyContactIndex::Moved Changed(const Vector2D& before, const Vector2D& after)
{
    if (!std::isfinite(after.x) || !std::isfinite(after.y))
        return {true, true};
    // From (2, -3) to (2, 0) only y changed, so a contact whose normal lies along x keeps its
    // separating velocity and need not be updated.
    return {after.x != before.x, after.y != before.y};
}

} // namespace

// Hands out the next slot without resetting it: after Clear or RemoveLast it still holds an
// earlier contact's values, so the caller has to fill it. Returns null when the list is full;
// overflowed then stays set until Clear, even if RemoveLast makes room.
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

// Both ends are cleared, not just the matching one. The contact keeps its slot, so the indices of
// the others hold, and the passes leave it out because a null body counts as not blocking.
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

void ContactList::Resolve(float dt, float penetrationEpsilon, float correctionFraction, SecondThread* second,
                          ContactList* penetrationsBeside)
{
    // Both copies are made before the passes may split onto two threads. KeepVelocities comes
    // second because it needs the groups that KeepInputs numbers.
    KeepInputs(dt);
    KeepVelocities();
    // The list beside goes after this one's pass, so for bodies in both lists it starts from
    // positions already corrected here. It may renumber those bodies for its own index: the
    // velocity pass uses the groups stored in this list's index and not the numbers on the bodies.
    const auto penetrationPass = [&] {
        ResolvePenetrationsOnly(penetrationEpsilon, correctionFraction);
        if (penetrationsBeside != nullptr)
            penetrationsBeside->ResolvePenetrationsFirst(dt, penetrationEpsilon, correctionFraction);
    };
    const auto velocityPass = [&] { ResolveVelocities(); };
    if (second != nullptr && count >= SideBySideFrom) {
        second->RunBoth(penetrationPass, velocityPass);
    } else {
        penetrationPass();
        velocityPass();
    }
    // Bodies get their velocities after both passes. ResolveVelocitiesAfter on the list beside has
    // to come later still, so that it starts from these results.
    WriteVelocityResults();
}

void ContactList::ResolvePenetrationsFirst(float dt, float penetrationEpsilon, float correctionFraction)
{
    KeepInputs(dt);
    ResolvePenetrationsOnly(penetrationEpsilon, correctionFraction);
}

// The second half for a list that went through ResolvePenetrationsFirst. It reuses that call's
// index and contact copies, so no contact may be added, removed or forgotten in between; the
// velocities are read afresh.
void ContactList::ResolveVelocitiesAfter()
{
    KeepVelocities();
    ResolveVelocities();
    WriteVelocityResults();
}

void ContactList::KeepInputs(float dt)
{
    // The order matters: the group copies are sized by the index's groups, and the contact copies
    // are made from the group copies.
    bodyIndex.Build(contacts.data(), count);
    KeepGroupInputs();
    KeepContactInputs(dt);
}

void ContactList::ResolvePenetrationsOnly(float penetrationEpsilon, float correctionFraction)
{
    const auto contactCount = static_cast<std::size_t>(count);
    const auto groupCount = static_cast<std::size_t>(bodyIndex.GroupCount());
    positions.resize(groupCount);
    for (std::size_t g = 0; g < groupCount; ++g) {
        const RigidBodyC* body = bodyIndex.Body(static_cast<int>(g));
        positions[g] = body != nullptr ? body->Position : Vector2D();
    }
    movementsA.resize(contactCount);
    movementsB.resize(contactCount);
    // The stored movements are loaded first so that a contact the pass never chooses gets its own
    // values back below.
    for (std::size_t i = 0; i < contactCount; ++i) {
        movementsA[i] = contacts[i].movementA;
        movementsB[i] = contacts[i].movementB;
    }
    ResolveInterpenetration(penetrationEpsilon, correctionFraction);
    for (std::size_t i = 0; i < contactCount; ++i) {
        contacts[i].penetration = penetrations[i];
        contacts[i].movementA = movementsA[i];
        contacts[i].movementB = movementsB[i];
    }
    for (std::size_t g = 0; g < groupCount; ++g)
        if (RigidBodyC* body = bodyIndex.Body(static_cast<int>(g)))
            body->Position = positions[g];
}

inline float ContactList::PenetrationKey(int index) const
{
    return PenetrationKey(index, penetrations[static_cast<std::size_t>(index)]);
}

inline float ContactList::PenetrationKey(int index, float penetration) const
{
    return resolvable[static_cast<std::size_t>(index)] ? penetration : Excluded;
}

// The key is the separating velocity negated: bodies closing at 3 have a separating velocity of -3
// and a key of 3, so the fastest closing contact ranks highest. An excluded contact keeps the
// separating velocity copied from it.
inline float ContactList::ClosingKey(int index)
{
    const auto slot = static_cast<std::size_t>(index);
    if (!resolvable[slot])
        return Excluded;
    separatingVelocities[slot] = SeparatingVelocityNow(index);
    return -separatingVelocities[slot];
}

inline float ContactList::SeparatingVelocityNow(int index) const
{
    const auto [groupA, groupB] = bodyIndex.Ends(index);
    return Contact::SeparatingVelocity(velocities[static_cast<std::size_t>(groupA)],
                                       velocities[static_cast<std::size_t>(groupB)],
                                       normals[static_cast<std::size_t>(index)]);
}

// The neighbour's separating velocity and key from the velocities as they are now; where `changed`
// is false they stay as they were.
inline void ContactList::FollowImpulse(const BodyContactIndex::Neighbour& neighbour, int group, bool changed)
{
    const int index = neighbour.contact;
    const auto slot = static_cast<std::size_t>(index);
    const Vector2D& own = velocities[static_cast<std::size_t>(group)];
    const Vector2D& other = velocities[static_cast<std::size_t>(neighbour.other)];
    // `group` is the changed body's group, which may be either end of the neighbour, so atA puts
    // the two velocities in A, B order. The value is computed even when unused, and the choice
    // follows without a jump.
    const float separating = Contact::SeparatingVelocity(neighbour.atA ? own : other, neighbour.atA ? other : own,
                                                         neighbour.normal);
    const bool update = changed && resolvable[slot];
    separatingVelocities[slot] = update ? separating : separatingVelocities[slot];
    velocityRanking.Set(index, update ? -separating : velocityRanking.Key(index));
}

// A neighbour that shares just one body with the chosen contact follows that body's movement; one
// that shares both (the chosen contact itself among them) or meets itself takes the whole rule.
inline float ContactList::FollowCorrection(const BodyContactIndex::Neighbour& neighbour, bool ofA,
                                          std::pair<int, int> chosenGroups, const Vector2D& movementA,
                                          const Vector2D& movementB)
{
    const auto slot = static_cast<std::size_t>(neighbour.contact);
    const auto [groupA, groupB] = chosenGroups;
    // With groups 1 and 2 chosen, a neighbour between 1 and 5 has other = 5 and takes the short
    // way below. One between 2 and 1 has both ends moved, and following a single movement would
    // leave its penetration half updated.
    if (neighbour.other == groupA || neighbour.other == groupB) {
        // Groups are bodies: the null body's group is neither of a resolvable contact's.
        const auto [endA, endB] = bodyIndex.Ends(neighbour.contact);
        penetrations[slot] = Contact::FollowEnds(penetrations[slot], neighbour.normal, endA == groupA, endA == groupB,
                                                 endB == groupA, endB == groupB, movementA, movementB);
        return penetrations[slot];
    }
    // The normal points toward body A, so A moving along it lessens the penetration and B moving
    // along it adds to it.
    const float followed =
        Contact::FollowMovement(penetrations[slot], ofA ? movementA : movementB, neighbour.normal, neighbour.atA);
    penetrations[slot] = followed;
    return followed;
}

// Only the chosen contact's two bodies move, so only their contacts change: each pass keeps the
// worst contact ranked and updates just those, which gives the choices of a full scan per iteration.
void ContactList::ResolveInterpenetration(float penetrationEpsilon, float correctionFraction)
{
    penetrationRanking.Reset(count);
    for (int i = 0; i < count; ++i)
        penetrationRanking.Set(i, PenetrationKey(i));
    // The limit ends the pass even when corrections keep pushing bodies into one another. A
    // correction fraction below 1 leaves part of the penetration, so one contact may take several
    // turns.
    const int iterations = count * IterationsPerContact;
    for (int iteration = 0; iteration < iterations; ++iteration) {
        const int best = penetrationRanking.Best();
        // Negated rather than written as <=, so that a NaN key also ends the pass.
        if (best < 0 || !(penetrationRanking.Key(best) > penetrationEpsilon))
            return;
        const auto slot = static_cast<std::size_t>(best);
        Vector2D movementA;
        Vector2D movementB;
        // With penetration 0.4, fraction 1 and inverse masses 1 and 3, A moves 0.1 along the
        // normal and B 0.3 against it, which brings the penetration to 0. The division is sound
        // because a chosen contact is resolvable, so its inverse masses add up to more than zero.
        Contact::Correction(normals[slot], penetrations[slot], correctionFraction, inverseMasses[slot], movementA,
                            movementB);
        // Replaced, not summed: a contact corrected more than once reports its last movement.
        movementsA[slot] = movementA;
        movementsB[slot] = movementB;
        const std::pair<int, int> chosenGroups = bodyIndex.Ends(best);
        positions[static_cast<std::size_t>(chosenGroups.first)] += movementA;
        positions[static_cast<std::size_t>(chosenGroups.second)] += movementB;
        // A correction moves both bodies along the chosen normal only.
        const BodyContactIndex::Moved along = bodyIndex.AlongNormal(best);
        const BodyContactIndex::Moved still{false, false};
        // A body that did not move, such as one with zero inverse mass, has its contacts passed
        // over. The chosen contact is among its own neighbours, so its key is refreshed here as
        // well.
        bodyIndex.ForNeighbours(best, movementA.IsNonZero() ? along : still, movementB.IsNonZero() ? along : still,
                                [&](const BodyContactIndex::Neighbour& neighbour, bool ofA) {
                                    const float penetration =
                                        FollowCorrection(neighbour, ofA, chosenGroups, movementA, movementB);
                                    penetrationRanking.Set(neighbour.contact,
                                                           PenetrationKey(neighbour.contact, penetration));
                                });
    }
}

// While the passes run, the bodies' inverse masses, whether they block and their accelerations are
// kept per group of the index.
void ContactList::KeepGroupInputs()
{
    const auto groupCount = static_cast<std::size_t>(bodyIndex.GroupCount());
    groupInverseMasses.resize(groupCount);
    groupBlocking.resize(groupCount);
    groupAccelerations.resize(groupCount);
    for (std::size_t g = 0; g < groupCount; ++g) {
        const RigidBodyC* body = bodyIndex.Body(static_cast<int>(g));
        groupInverseMasses[g] = body != nullptr ? body->GetInverseMass() : 0.0f;
        // A null body never blocks, which makes each contact that has one unresolvable.
        groupBlocking[g] = body != nullptr && body->Blocking;
        groupAccelerations[g] = body != nullptr ? body->GetAcceleration() : Vector2D();
    }
}

// The velocity pass works on a copy of the bodies' velocities per group.
void ContactList::KeepVelocities()
{
    const auto groupCount = static_cast<std::size_t>(bodyIndex.GroupCount());
    velocities.resize(groupCount);
    // Comes after the resize, because the sweep covers the array's current size.
    ClaimLines(velocities);
    for (std::size_t g = 0; g < groupCount; ++g) {
        const RigidBodyC* body = bodyIndex.Body(static_cast<int>(g));
        velocities[g] = body != nullptr ? body->Velocity : Vector2D();
    }
}

// What Contact::IsResolvable and Contact::GetInverseMasses give, from the groups' copies.
void ContactList::KeepContactInputs(float dt)
{
    const auto contactCount = static_cast<std::size_t>(count);
    resolvable.resize(contactCount);
    inverseMasses.resize(contactCount);
    normals.resize(contactCount);
    penetrations.resize(contactCount);
    impulseTerms.resize(contactCount);
    separatingVelocities.resize(contactCount);
    impulses.resize(contactCount);
    // What the velocity pass read or wrote on another core is taken back in one sweep.
    ClaimLines(resolvable);
    // The penetrations are left out of these sweeps because the velocity pass does not use them.
    ClaimLines(inverseMasses);
    ClaimLines(normals);
    ClaimLines(impulseTerms);
    ClaimLines(separatingVelocities);
    ClaimLines(impulses);
    for (std::size_t i = 0; i < contactCount; ++i) {
        const Contact& contact = contacts[i];
        const auto [groupA, groupB] = bodyIndex.Ends(static_cast<int>(i));
        const auto a = static_cast<std::size_t>(groupA);
        const auto b = static_cast<std::size_t>(groupB);
        const Contact::InverseMasses masses{groupInverseMasses[a], groupInverseMasses[b]};
        resolvable[i] = Contact::IsResolvable(groupBlocking[a], groupBlocking[b], masses);
        // Other slots may hold values from an earlier build. Nothing reads them, since a contact
        // that is not resolvable is never chosen.
        if (resolvable[i]) {
            inverseMasses[i] = masses;
            impulseTerms[i] = contact.GetImpulseTerms(dt, groupAccelerations[a], groupAccelerations[b]);
        }
        normals[i] = contact.normal;
        penetrations[i] = contact.penetration;
        // Starting from the contact's own results lets WriteVelocityResults hand them back
        // unchanged where no impulse was applied.
        separatingVelocities[i] = contact.separatingVelocity;
        impulses[i] = contact.impulse;
    }
}

void ContactList::ResolveVelocities()
{
    // The pass may run on another core than the one that wrote its inputs.
    bodyIndex.Prefetch();
    PrefetchLines(resolvable);
    PrefetchLines(inverseMasses);
    PrefetchLines(normals);
    PrefetchLines(impulseTerms);
    PrefetchLines(separatingVelocities);
    PrefetchLines(impulses);
    PrefetchLines(velocities);
    velocityRanking.Reset(count);
    for (int i = 0; i < count; ++i)
        velocityRanking.Set(i, ClosingKey(i));
    const int iterations = count * IterationsPerContact;
    for (int iteration = 0; iteration < iterations; ++iteration) {
        const int best = velocityRanking.Best();
        // Contacts at rest or separating have a key of 0 or less and need no impulse.
        if (best < 0 || !(velocityRanking.Key(best) > 0.0f))
            break;
        const auto slot = static_cast<std::size_t>(best);
        const std::pair<int, int> ends = bodyIndex.Ends(best);
        const int groupA = ends.first; // named apart: a lambda below takes them
        const int groupB = ends.second;
        Vector2D& keptA = velocities[static_cast<std::size_t>(groupA)];
        Vector2D& keptB = velocities[static_cast<std::size_t>(groupB)];
        // Copied because keptA and keptB are overwritten below, and the old values are needed to
        // tell which parts changed.
        const Vector2D beforeA = keptA;
        const Vector2D beforeB = keptB;
        // Two bodies' velocities change in registers; a body that meets itself takes both changes.
        Vector2D velocityA = beforeA;
        Vector2D velocityB = beforeB;
        if (groupA != groupB) {
            // With normal (0, 1), A falling at 3 onto a still B, inverse masses 1 and 0,
            // restitution 0.5 and no resting term, the impulse is 4.5 and A leaves at 1.5. The key
            // then becomes -1.5, so the contact is not chosen again unless another impulse changes
            // it.
            impulses[slot] = Contact::ApplyImpulse(normals[slot], impulseTerms[slot], inverseMasses[slot], velocityA,
                                                   velocityB, separatingVelocities[slot]);
            // Stored before the neighbours are visited, since FollowImpulse reads the velocities
            // from the array.
            keptA = velocityA;
            keptB = velocityB;
        } else {
            // The same velocity is passed for both ends so that the second change adds to the
            // first; with two copies, one would be lost.
            impulses[slot] = Contact::ApplyImpulse(normals[slot], impulseTerms[slot], inverseMasses[slot], keptA,
                                                   keptA, separatingVelocities[slot]);
            velocityA = keptA;
            velocityB = keptA;
        }
        // A contact the impulse cannot alter keeps its key and separating velocity as they are.
        bodyIndex.ForEveryNeighbour(best, Changed(beforeA, velocityA), Changed(beforeB, velocityB),
                                    [&](const BodyContactIndex::Neighbour& neighbour, bool ofA, bool changed) {
                                        FollowImpulse(neighbour, ofA ? groupA : groupB, changed);
                                    });
    }
}

// Overwrites each body's velocity with the kept copy, so a change made to a body since
// KeepVelocities is lost. The list must still hold the contacts the index was built from.
void ContactList::WriteVelocityResults()
{
    const auto groupCount = static_cast<std::size_t>(bodyIndex.GroupCount());
    for (std::size_t g = 0; g < groupCount; ++g) {
        RigidBodyC* body = bodyIndex.Body(static_cast<int>(g));
        if (body != nullptr)
            body->Velocity = velocities[g];
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        contacts[i].separatingVelocity = separatingVelocities[i];
        contacts[i].impulse = impulses[i];
    }
}
