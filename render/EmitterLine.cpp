/*
 * Flies one line's head freely or along a path and keeps its recent positions as a trail. Once
 * finished, by path end or lifetime, the trail drains point by point, and idle is set when it is
 * empty.
 */
#include "render/EmitterLine.h"

#include <cmath>

#include "render/DebugDraw.h"

namespace {

float Length(const Vector2D& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

bool OppositeSigns(float a, float b) { return (a > 0.0f && b < 0.0f) || (a < 0.0f && b > 0.0f); }

} // namespace

void EmitterLine::HeadFor(const Vector2D& target)
{
    Vector2D way = target - position;
    float length = Length(way);
    // Already there: keep the heading, the passing test moves on next update.
    if (length > 0.0f)
        velocity = way * (speed / length);
}

void EmitterLine::FollowPath()
{
    // First call only: the speed is chosen so that the route takes the whole lifetime. A route of
    // 10 with lifetime 2 gives 5.
    if (pathIndex == -1) {
        float route = Length(path[0] - position);
        for (size_t i = 1; i < path.size(); ++i)
            route += Length(path[i] - path[i - 1]);
        speed = lifetime > 0.0f ? route / lifetime : 0.0f;
        pathIndex = 0;
        HeadFor(path[0]);
    }
    const Vector2D& target = path[static_cast<size_t>(pathIndex)];
    // The axis the line mostly moves along decides, whichever way it heads.
    bool alongX = std::fabs(velocity.x) > std::fabs(velocity.y);
    float remaining = alongX ? target.x - position.x : target.y - position.y;
    float moving = alongX ? velocity.x : velocity.y;
    // Opposite signs mean the head has passed the point, such as -0.1 remaining while moving at 5;
    // exactly on it does not count yet.
    if (!OppositeSigns(remaining, moving))
        return;
    if (static_cast<size_t>(pathIndex) + 1 < path.size()) {
        ++pathIndex;
        HeadFor(path[static_cast<size_t>(pathIndex)]);
    } else {
        finished = true;
    }
}

void EmitterLine::Update(float dt, DebugDraw* drawer)
{
    if (!path.empty() && !finished)
        FollowPath();
    position += velocity * dt;
    lifetime -= dt;
    if (lifetime <= 0.0f)
        finished = true;
    trailTimer += dt;
    // Adds or removes at most one point per update, however large dt is.
    if (trailTimer > smoothness) {
        trailTimer -= smoothness;
        if (finished) {
            if (!trail.empty())
                trail.erase(trail.begin());
        } else {
            trail.push_back(position);
            if (static_cast<int>(trail.size()) > trailLength)
                trail.erase(trail.begin());
        }
    }
    if (!finished && drawer) {
        for (size_t j = 0; j + 1 < trail.size(); ++j)
            drawer->DrawLine(trail[j], trail[j + 1], colour, width);
    }
    if (finished && trail.empty())
        idle = true;
    // Applied after the move, so it first affects the next update.
    velocity += acceleration * dt;
}
