#include "physics/Ray.h"

#include "physics/BoundingBox.h"
#include "physics/PhysicsDebugDraw.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Entry and exit of the ray's line through one slab of the box, in multiples of the direction.
// A zero direction component leaves the line in the slab for ever when the origin lies within
// the slab (edges included), and never otherwise.
bool SlabSpan(float origin, float direction, float low, float high, float& nearT, float& farT)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (direction == 0.0f) {
        nearT = -infinity;
        farT = infinity;
        return low <= origin && origin <= high;
    }
    const float inverse = 1.0f / direction;
    const float nearEdge = direction >= 0.0f ? low : high;
    const float farEdge = direction >= 0.0f ? high : low;
    nearT = (nearEdge - origin) * inverse;
    farT = (farEdge - origin) * inverse;
    return true;
}

} // namespace

Ray::Ray(const Vector2D& origin_, const Vector2D& direction_) : origin(origin_), direction(direction_) {}

bool Ray::Intersect(const BoundingBox& box)
{
    hitDistance = -1.0f;
    const Vector2D start = origin + offset;
    if (!direction.IsNonZero()) {
        if (!box.ContainsPoint(start))
            return false;
        hitDistance = 0.0f;
        return true;
    }
    const Vector2D toCentre = box.GetPosition() - start;
    if (Vec2DotProduct(Vec2Normalize(direction), toCentre) < 0.0f && !box.ContainsPoint(start))
        return false;

    float txNear, txFar, tyNear, tyFar;
    if (!SlabSpan(start.x, direction.x, box.GetMin().x, box.GetMax().x, txNear, txFar) ||
        !SlabSpan(start.y, direction.y, box.GetMin().y, box.GetMax().y, tyNear, tyFar))
        return false;
    if (txNear > tyFar || tyNear > txFar)
        return false;
    // The line enters the box where it has entered both slabs.
    hitDistance = std::fabs(std::max(txNear, tyNear));
    return true;
}

std::vector<RayHit> Ray::TakeHits() { return std::exchange(hits, {}); }

void Ray::RecordHit(Entity* entity, float distance) { hits.push_back(RayHit{entity, distance}); }

void Ray::ForgetEntity(const Entity* entity)
{
    hits.erase(std::remove_if(hits.begin(), hits.end(), [entity](const RayHit& hit) { return hit.entity == entity; }),
               hits.end());
}

void Ray::DebugDraw(const Vector3& colour) const
{
    PhysicsDebugDraw* drawer = PhysicsDebugDraw::When(PhysicsDebugDraw::Kind::Lines);
    if (drawer == nullptr)
        return;
    const Vector4 lineColour =
        hitDistance == -1.0f ? Vector4(0.2f, 0.2f, 0.2f, 1.0f) : Vector4(colour.x, colour.y, colour.z, 1.0f);
    const Vector2D start = origin + offset;
    drawer->DrawLine(start, start + direction, lineColour, PhysicsDebugDraw::LineWidth);
}
