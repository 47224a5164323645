#pragma once

#include "core/Vector2D.h"
#include "render/Mesh.h"

class TransformC;

// The 2D camera of one view: centre, zoom, shake, an eased follow target kept
// inside bounds, and the frame mesh that is the view's fade overlay.
class Camera {
public:
    Camera();
    ~Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    void SetTarget(const TransformC* target, bool lockX, bool lockY);
    void Follow(const TransformC* target);
    void ClearTarget(const TransformC* target);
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
    const TransformC* target = nullptr;
    bool easing = false;
    bool lockX = false;
    bool lockY = false;
    Vector2D boundsMax{999.0f, 999.0f};
    Vector2D boundsMin{-999.0f, -999.0f};
    Mesh frameMesh;
    Vector2D velocity;
    float zoom = 1.0f;

private:
    void FollowStep(float dt);
    void ShakeSteps();
};
