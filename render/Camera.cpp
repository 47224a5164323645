/*
 * Moves a 2D view after a target entity, shakes it, and keeps it inside its bounds. Update works
 * in a fixed order: follow, shake, clamp, then place the overlay mesh, so the overlay matches the
 * final view.
 */
#include "render/Camera.h"

#include <climits>
#include <cmath>

#include "core/LevelGrid.h"
#include "core/Model.h"
#include "render/Graphics.h"
#include "world/Entity.h"
#include "world/TransformC.h"

namespace {
const float Step = 1.0f / 60.0f;
}

float& Camera::ShakeAccumulator()
{
    static float accumulator = 0.0f;
    return accumulator;
}

Camera::Camera() : frameMesh(1.0f, 1.0f, "Sprites/gridbox.png")
{
    const ConfigData& config = Model::Instance()->GetConfig();
    const LevelGridSize& grid = CurrentLevelGrid();
    viewSize = Vector2D(grid.columns, grid.rows) * 1.1f;
    offset = Vector2D(0.0f, config.gameCamOffset);
    frameMesh.drawOrder = INT_MAX;
    frameMesh.tint = Vector4(0.0f, 0.0f, 0.0f, 0.0f);
    if (Graphics::Current())
        Graphics::Current()->AddToView(&frameMesh);
}

Camera::~Camera()
{
    if (Graphics::Current())
        Graphics::Current()->DetachCamera(this);
}

// A locked axis stays at the position the camera has at this call. The handle, unlike a pointer,
// lets Update notice that the entity is gone.
void Camera::SetTarget(const Entity* newTarget, bool x, bool y)
{
    target_ = newTarget ? newTarget->Handle() : EntityHandle();
    lockX = x;
    lockY = y;
    easing = true;
    lockPosition = position;
}

// Jumps to the target instead of easing; axis locks from an earlier SetTarget stay in force.
void Camera::Follow(const Entity* newTarget)
{
    target_ = newTarget ? newTarget->Handle() : EntityHandle();
    easing = false;
    lockPosition = position;
}

void Camera::ClearTarget(const Entity* which)
{
    if (!which || target_.Refers(which))
        target_ = EntityHandle();
}

void Camera::Shake(float magnitude, float duration)
{
    // A running shake is neither restarted nor extended.
    if (shakeTime != 0.0f)
        return;
    shakeTime = duration;
    shakeMagnitude = magnitude;
}

void Camera::Update(float dt)
{
    // Without a living target neither following nor shaking advances, but the bounds still hold.
    if (const Entity* target = target_.Get()) {
        ShakeAccumulator() += dt;
        FollowStep(*target);
        ShakeSteps();
    }
    if (position.x > boundsMax.x) {
        position.x = boundsMax.x;
        velocity.x = 0.0f;
    }
    if (position.x < boundsMin.x) {
        position.x = boundsMin.x;
        velocity.x = 0.0f;
    }
    if (position.y > boundsMax.y) {
        position.y = boundsMax.y;
        velocity.y = 0.0f;
    }
    if (position.y < boundsMin.y) {
        position.y = boundsMin.y;
        velocity.y = 0.0f;
    }
    frameMesh.SetPosition(ViewCentre());
    frameMesh.SetScale(viewSize / zoom);
}

void Camera::FollowStep(const Entity& target)
{
    goal = target.GetTransform().position + offset;
    if (lockX)
        goal.x = lockPosition.x;
    if (lockY)
        goal.y = lockPosition.y;
    Vector2D diff = goal - position;
    if (!easing) {
        velocity = diff;
        position = goal;
        return;
    }
    // The speed is a share of the remaining distance per update, not per second: 0.1 with 5 units
    // left moves 0.5.
    velocity = diff * Model::Instance()->GetConfig().cameraSpeed;
    if (std::fabs(velocity.x) < 0.001f)
        velocity.x = velocity.x > 0.0f ? 0.001f : -0.001f;
    if (std::fabs(velocity.y) < 0.0001f)
        velocity.y = velocity.y > 0.0f ? 0.001f : -0.001f;
    position += velocity;
    // Arrival is judged by the distance before the move, so the snap also cancels the minimum
    // step.
    bool xArrived = std::fabs(diff.x) <= 0.001f;
    bool yArrived = std::fabs(diff.y) <= 0.001f;
    if (xArrived)
        position.x = goal.x;
    if (yArrived)
        position.y = goal.y;
    if (xArrived && yArrived)
        easing = false;
}

void Camera::ShakeSteps()
{
    float& accumulator = ShakeAccumulator();
    // Fixed steps keep the shake independent of the frame rate: 0.04 runs two steps and carries
    // about 0.0067 over.
    while (accumulator > Step) {
        if (shakeTime > 0.0f) {
            // The time left picks one of four diagonals: 0.5 gives 49 % 4 = 1, a push of (m, -m).
            int k = static_cast<int>(shakeTime * 99.0f) % 4;
            float m = shakeMagnitude;
            shakeOffset += Vector2D(k < 2 ? m : -m, (k % 2 == 0) ? m : -m);
            shakeTime -= Step;
        } else {
            shakeOffset = Vector2D(0.0f, 0.0f);
            shakeTime = 0.0f;
        }
        accumulator -= Step;
    }
}
