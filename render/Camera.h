#pragma once

#include "core/Vector2D.h"
#include "render/Mesh.h"
#include "world/EntityHandle.h"

class Entity;

// The 2D camera of one view: centre, zoom, shake, an eased follow target kept
// inside bounds, and the frame mesh that is the view's fade overlay.
class Camera {
public:
    Camera();
    ~Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // The camera follows the entity's transform while the entity lives (it may live in another space).
    void SetTarget(const Entity* target, bool lockX, bool lockY);
    void Follow(const Entity* target);
    // Stops following the entity, or any entity when given none.
    void ClearTarget(const Entity* target);
    Entity* GetTarget() const { return target_.Get(); }
    void Move(const Vector2D& delta) { position += delta; }
    void Shake(float magnitude, float duration);
    void Update(float dt);
    // Position + shake offset: what every world/screen mapping uses.
    Vector2D ViewCentre() const { return position + shakeOffset; }

    // The shake's fixed-step accumulator, shared by all cameras.
    static float& ShakeAccumulator();

    Vector2D goal;
    Vector2D position;
    Vector2D shakeOffset;
    float shakeTime = 0.0f;
    float shakeMagnitude = 0.0f;
    Vector2D viewSize;
    Vector2D lockPosition;
    Vector2D offset;
    bool easing = false;
    bool lockX = false;
    bool lockY = false;
    Vector2D boundsMax{999.0f, 999.0f};
    Vector2D boundsMin{-999.0f, -999.0f};
    Mesh frameMesh;
    Vector2D velocity;
    float zoom = 1.0f;

private:
    void FollowStep(const Entity& target);
    void ShakeSteps();

    EntityHandle target_;
};
