#pragma once

#include <map>
#include <vector>

#include "physics/PhysicsDebugDraw.h"
#include "render/DebugLine.h"

// World-space line segments collected during a frame, drawn once and then
// dropped. The renderer installs its one as the physics' line receiver.
class DebugDraw : public PhysicsDebugDraw {
public:
    void DrawLine(const Vector2D& start, const Vector2D& end, const Vector4& color, float width) override;
    void DrawBox(const Vector2D& a, const Vector2D& b, const Vector4& color, float width) override;
    void Draw(const Vector2D& centre, float zoom);
    const std::map<float, std::vector<DebugLine>>& Lines() const { return lines_; }

private:
    std::map<float, std::vector<DebugLine>> lines_;
};
