#pragma once

#include "core/Vector2D.h"
#include "core/Vector4.h"

// Receiver of the physics' debug lines; the renderer installs one. Nothing is drawn while none is
// installed; the engine's debug settings switch each kind of line on and off.
class PhysicsDebugDraw {
public:
    enum class Kind { Lines, QuadTree, Shapes }; // velocity lines and rays, quadtree nodes, collision boxes

    static constexpr float LineWidth = 2.5f;

    virtual ~PhysicsDebugDraw() = default;
    virtual void DrawLine(const Vector2D& from, const Vector2D& to, const Vector4& colour, float width) = 0;
    virtual void DrawBox(const Vector2D& corner, const Vector2D& opposite, const Vector4& colour, float width) = 0;

    static void Install(PhysicsDebugDraw* drawer);
    static PhysicsDebugDraw* Installed();
    // The installed drawer while this kind of line is switched on, else null.
    static PhysicsDebugDraw* When(Kind kind);
};
