#pragma once

#include "core/Vector2D.h"
#include "core/Vector3.h"
#include "physics/RayHit.h"

#include <vector>

class BoundingBox;
class Entity;

// A segment from origin (plus offset) to origin + direction, tested against boxes.
// The world places it at its body every step and collects the entities it hits.
class Ray {
public:
    Ray() = default;
    Ray(const Vector2D& origin, const Vector2D& direction);

    // Hit test; stores the hit distance (in multiples of the direction) or -1 after a miss.
    bool Intersect(const BoundingBox& box);
    std::vector<RayHit> TakeHits();
    void RecordHit(Entity* entity, float distance);
    // Drops every hit on the entity (it is leaving the world).
    void ForgetEntity(const Entity* entity);
    void DebugDraw(const Vector3& colour) const;

    float GetHitDistance() const { return hitDistance; }

    Vector2D origin;
    Vector2D direction;
    Vector2D offset;
    int layer = 0;

private:
    std::vector<RayHit> hits;
    float hitDistance = -1.0f;
};
