#pragma once

#include "physics/BodyContactIndex.h"
#include "physics/CacheLineVector.h"
#include "physics/Contact.h"
#include "physics/ContactRanking.h"
#include "physics/SecondThread.h"

#include <array>
#include <utility>
#include <vector>

// A fixed pool of contacts, filled by the narrow phase each step and resolved one worst contact
// at a time: first the penetrations, then the velocities.
class ContactList {
public:
    static constexpr int Capacity = 1024;
    static constexpr int IterationsPerContact = 5;
    static_assert(Capacity <= ContactRanking::MaxCount, "the ranking holds the whole pool");

    // The next record, or null when the pool is full (the refusal is remembered, see Overflowed).
    Contact* Add();
    void RemoveLast();
    // The body's contacts stay in the pool without bodies, so that they are never resolved.
    void Forget(const RigidBodyC* body);
    // Empties the pool and forgets a refusal.
    void Clear();
    // The penetrations and the velocities are resolved apart (neither pass reads what the other
    // changes): given a second thread, a large pool's two passes run side by side. The penetrations
    // of `penetrationsBeside`, a pool resolved after this one, are resolved on the caller's thread
    // after this pool's own: its velocities are left to ResolveVelocitiesAfter.
    void Resolve(float dt, float penetrationEpsilon, float correctionFraction, SecondThread* second = nullptr,
                 ContactList* penetrationsBeside = nullptr);
    // Resolve in two halves, for a pool whose penetrations are resolved beside another pool's
    // velocities; ResolveVelocitiesAfter then takes the bodies' velocities as that pool left them.
    void ResolvePenetrationsFirst(float dt, float penetrationEpsilon, float correctionFraction);
    void ResolveVelocitiesAfter();
    // Pools of fewer contacts resolve both passes on the caller's thread.
    static constexpr int SideBySideFrom = 64;

    int Count() const { return count; }
    Contact& operator[](int index) { return contacts[static_cast<size_t>(index)]; }
    const Contact& operator[](int index) const { return contacts[static_cast<size_t>(index)]; }
    // True when a contact was refused since the last Clear.
    bool Overflowed() const { return overflowed; }

private:
    void KeepInputs(float dt);
    void ResolveInterpenetration(float penetrationEpsilon, float correctionFraction);
    // The penetration pass and the write-back of its penetrations.
    void ResolvePenetrationsOnly(float penetrationEpsilon, float correctionFraction);
    // Reads only the pass's own copies, so that it can run beside the penetrations' pass.
    void ResolveVelocities();
    void KeepGroupInputs();
    void KeepVelocities();
    void KeepContactInputs(float dt);
    void WriteVelocityResults();
    float PenetrationKey(int index) const;
    // The key of the contact with the given penetration.
    float PenetrationKey(int index, float penetration) const;
    float ClosingKey(int index);
    // The contact's separating velocity from the velocity pass's copies.
    float SeparatingVelocityNow(int index) const;
    // The neighbour's separating velocity and key after an impulse changed its body of `group`.
    void FollowImpulse(const BodyContactIndex::Neighbour& neighbour, int group, bool changed);
    // Brings a neighbour's penetration up to date after the chosen contact, of the given groups, moved
    // its bodies by the given movements, and returns it.
    float FollowCorrection(const BodyContactIndex::Neighbour& neighbour, bool ofA, std::pair<int, int> chosenGroups,
                           const Vector2D& movementA, const Vector2D& movementB);

    std::array<Contact, Capacity> contacts;
    int count = 0;
    bool overflowed = false;
    BodyContactIndex bodyIndex;
    // While a pool is resolved, the fields its loops read, side by side (written back at the end).
    CacheLineVector<char> resolvable; // per contact, fixed while a pool is resolved
    CacheLineVector<Contact::InverseMasses> inverseMasses; // per resolvable contact, as fixed
    CacheLineVector<Vector2D> normals;     // per contact
    CacheLineVector<float> penetrations;   // per contact
    CacheLineVector<Vector2D> positions;   // per body group, while the penetration pass runs
    CacheLineVector<Vector2D> movementsA;  // per contact, while the penetration pass runs
    CacheLineVector<Vector2D> movementsB;
    CacheLineVector<Vector2D> velocities;  // per body group of the index
    std::vector<float> groupInverseMasses; // per body group, fixed while a pool is resolved
    std::vector<char> groupBlocking;       // per body group, as fixed
    std::vector<Vector2D> groupAccelerations; // per body group, as fixed
    CacheLineVector<Contact::ImpulseTerms> impulseTerms; // per resolvable contact, as fixed
    CacheLineVector<float> separatingVelocities; // per contact, written back at the end
    CacheLineVector<float> impulses;             // per contact, written back at the end
    // The two passes' rankings change with every iteration: each on its own cache line.
    alignas(64) ContactRanking penetrationRanking;
    alignas(64) ContactRanking velocityRanking;
};
