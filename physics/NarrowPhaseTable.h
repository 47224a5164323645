#pragma once

#include "core/Vector2D.h"

class ContactList;
class RigidBodyC;
class UShape;

// Chooses the overlap test by the kinds of the two shapes (circle 0, box 1). A test that finds an
// overlap adds a contact to the pool and returns true; with the pool full it reports no overlap.
class NarrowPhaseTable {
public:
    using Test = bool (*)(const UShape& a, const Vector2D& positionA, const UShape& b, const Vector2D& positionB,
                          ContactList& pool);

    bool Collide(const UShape& a, const Vector2D& positionA, const UShape& b, const Vector2D& positionB,
                 ContactList& pool) const;
    // The two bodies' shapes at their positions.
    bool Collide(const RigidBodyC& a, const RigidBodyC& b, ContactList& pool) const;

    static bool CollideCircleCircle(const UShape& a, const Vector2D& pA, const UShape& b, const Vector2D& pB,
                                    ContactList& pool);
    static bool CollideCircleBox(const UShape& a, const Vector2D& pA, const UShape& b, const Vector2D& pB,
                                 ContactList& pool);
    static bool CollideBoxCircle(const UShape& a, const Vector2D& pA, const UShape& b, const Vector2D& pB,
                                 ContactList& pool);
    static bool CollideBoxBox(const UShape& a, const Vector2D& pA, const UShape& b, const Vector2D& pB,
                              ContactList& pool);

private:
    Test tests[4] = {CollideCircleCircle, CollideCircleBox, CollideBoxCircle, CollideBoxBox};
};
