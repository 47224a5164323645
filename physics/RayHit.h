#pragma once

class Entity;

// One entity a ray met and how far along the ray, in multiples of its direction.
struct RayHit {
    Entity* entity = nullptr;
    float distance = 0.0f;
};
