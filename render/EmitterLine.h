#pragma once

#include <vector>

#include "core/Vector2D.h"
#include "core/Vector4.h"

class DebugDraw;

// One line of a line emitter's pool: a head that flies or follows its path, trailing recent positions.
struct EmitterLine {
    // Moves the head, grows or shrinks the trail and submits it to the debug drawer.
    void Update(float dt, DebugDraw* drawer);

    Vector2D position;
    Vector2D velocity;
    Vector2D acceleration;
    float lifetime = 0.0f;
    float trailTimer = 0.0f;
    bool finished = false;
    bool idle = false;
    float speed = 0.0f;
    float smoothness = 0.0f;
    float width = 1.0f;
    int trailLength = 0;
    std::vector<Vector2D> trail;
    std::vector<Vector2D> path;
    Vector4 colour{0.0f, 0.0f, 0.0f, 1.0f};
    int pathIndex = -1;

private:
    void FollowPath();
    void HeadFor(const Vector2D& target);
};
