/*
 * Tests two shapes at given positions for overlap and records each overlap found as one contact
 * with a unit normal and a penetration depth. Collide picks the test from the two kinds, and the
 * tests end in AddContact, which reads the bodies from the shapes and mixes their materials. A
 * test may hand the shapes over in swapped order, so callers must read the contact's own bodies.
 * The normal points from body B toward body A in each case.
 */
#include "physics/NarrowPhaseTable.h"

#include "physics/ContactList.h"
#include "physics/RigidBodyC.h"
#include "physics/ShapeAABB.h"
#include "physics/ShapeCircle.h"

#include <algorithm>
#include <cmath>

namespace {

// Fills a new contact between the shapes' bodies; false when the pool is full.
bool AddContact(ContactList& pool, const UShape& a, const UShape& b, const Vector2D& normal, float penetration)
{
    Contact* contact = pool.Add();
    if (contact == nullptr)
        return false;
    RigidBodyC* bodyA = a.GetBody();
    RigidBodyC* bodyB = b.GetBody();
    contact->bodyA = bodyA;
    contact->bodyB = bodyB;
    contact->normal = normal;
    contact->penetration = penetration;
    // The less bouncy body decides: 0.8 against 0 gives 0.
    contact->restitution = std::min(bodyA->Restituition, bodyB->Restituition);
    // The geometric mean, so 0.25 and 1 give 0.5, and one frictionless body makes the contact
    // frictionless.
    contact->friction = std::sqrt(bodyA->Friction * bodyB->Friction);
    return true;
}

// Zero counts as positive, so a circle centred on the box still gets a unit normal instead of a
// zero one.
float SignOf(float value) { return value < 0.0f ? -1.0f : 1.0f; }

} // namespace

bool NarrowPhaseTable::Collide(const UShape& a, const Vector2D& positionA, const UShape& b, const Vector2D& positionB,
                               ContactList& pool) const
{
    // The first kind picks the row: circle against box is 0 * 2 + 1 = 1, box against circle is 2.
    // The order of the table must follow this, because the tests cast their shapes without
    // checking the kind.
    return tests[a.GetKind() * 2 + b.GetKind()](a, positionA, b, positionB, pool);
}

bool NarrowPhaseTable::Collide(const RigidBodyC& a, const RigidBodyC& b, ContactList& pool) const
{
    // Uses Position, which can be ahead of the transform that GetBoundingBox reads until
    // SyncTransform has run.
    return Collide(a.GetShape(), a.Position, b.GetShape(), b.Position, pool);
}

bool NarrowPhaseTable::CollideCircleCircle(const UShape& a, const Vector2D& pA, const UShape& b, const Vector2D& pB,
                                           ContactList& pool)
{
    const float rA = static_cast<const ShapeCircle&>(a).radius;
    const float rB = static_cast<const ShapeCircle&>(b).radius;
    const Vector2D d = pA - pB;
    const float radii = rA + rB;
    // Comparing squares saves the root for pairs that miss. Circles that only touch do not
    // collide, and the negated form also rejects NaN.
    if (!(Vec2SquareLength(d) < radii * radii))
        return false;
    // Coincident centres give no direction and a zero distance to divide by, so the x axis is
    // taken.
    if (!d.IsNonZero())
        return AddContact(pool, a, b, Vector2D(1.0f, 0.0f), rA);
    const float distance = Vec2Length(d);
    return AddContact(pool, a, b, d / distance, radii - distance);
}

bool NarrowPhaseTable::CollideCircleBox(const UShape& circle, const Vector2D& centre, const UShape& box,
                                        const Vector2D& boxPosition, ContactList& pool)
{
    const float r = static_cast<const ShapeCircle&>(circle).radius;
    const Vector2D half = static_cast<const ShapeAABB&>(box).halfExtents;
    // The point of the box nearest the centre, which is the centre itself when that lies inside.
    // The half extents must not be negative, as clamp needs its low bound first.
    const Vector2D closest(std::clamp(centre.x, boxPosition.x - half.x, boxPosition.x + half.x),
                           std::clamp(centre.y, boxPosition.y - half.y, boxPosition.y + half.y));
    const Vector2D v = centre - closest;
    if (v.IsNonZero()) {
        if (!(Vec2SquareLength(v) < r * r))
            return false;
        const float distance = Vec2Length(v);
        return AddContact(pool, circle, box, v / distance, r - distance);
    }
    // The centre lies inside the box: push out along the axis of least overlap.
    const Vector2D d = centre - boxPosition;
    // Depth needed to clear the box along each axis. With half extents 2, radius 1 and d = (1.5,
    // 0), x gives 1.5 and y gives 3, so the circle moves 1.5 along +x and ends at 3 = 2 + 1.
    const float overlapX = half.x + r - std::fabs(d.x);
    const float overlapY = r + half.y - std::fabs(d.y);
    if (overlapX < overlapY)
        return AddContact(pool, circle, box, Vector2D(SignOf(d.x), 0.0f), overlapX);
    return AddContact(pool, circle, box, Vector2D(0.0f, SignOf(d.y)), overlapY);
}

bool NarrowPhaseTable::CollideBoxCircle(const UShape& a, const Vector2D& pA, const UShape& b, const Vector2D& pB,
                                        ContactList& pool)
{
    // The circle goes first, so it becomes the contact's body A although it came in as b.
    return CollideCircleBox(b, pB, a, pA, pool);
}

bool NarrowPhaseTable::CollideBoxBox(const UShape& a, const Vector2D& pA, const UShape& b, const Vector2D& pB,
                                     ContactList& pool)
{
    const Vector2D halfA = static_cast<const ShapeAABB&>(a).halfExtents;
    const Vector2D halfB = static_cast<const ShapeAABB&>(b).halfExtents;
    const Vector2D d = pA - pB;
    // With half extents 1 and d = (1.5, 0.5) the overlaps are 0.5 and 1.5, so the boxes part along
    // x by 0.5. Edges that merely touch give 0 and no contact.
    const float overlapX = halfA.x + halfB.x - std::fabs(d.x);
    if (!(overlapX > 0.0f))
        return false;
    const float overlapY = halfA.y + halfB.y - std::fabs(d.y);
    if (!(overlapY > 0.0f))
        return false;
    if (overlapY > overlapX)
        return AddContact(pool, a, b, Vector2D(d.x < 0.0f ? -1.0f : 1.0f, 0.0f), overlapX);
    // Separation along y (also on equal overlaps): the bodies change places; the normal still
    // points from the contact's body B toward its body A.
    return AddContact(pool, b, a, Vector2D(0.0f, d.y < 0.0f ? 1.0f : -1.0f), overlapY);
}
