#pragma once

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "render/Ripple.h"
#include "world/Component.h"

class MeshC;
class TransformC;

// Sends expanding rings across the screen from its entity, one at a time or in a repeat series.
class RippleC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Ripple;

    RippleC();

    void Update(float dt) override;

    // At position, or at the transform + offset (mirrored with the sprite) when position is (0, 0).
    void Generate_Ripple(Vector2D position);
    // amount ripples, one every interval seconds, the first at the next update.
    void Repeat_Ripple(int amount, float interval);
    // One ripple of the given values at the transform position; the component's own are untouched.
    void EmitRipple(float border, float endBorder, float duration, const Vector4& startColor,
                    const Vector4& endColor, float startRadius, float endRadius);
    static Ripple MakeDefaultRipple() { return Ripple(); }

private:
    // Hands a ripple to the current view; one without a duration is refused.
    void Add(const Ripple& ripple);

    Ripple template_;
    TransformC* transform_ = nullptr;
    MeshC* mesh_ = nullptr;
    Vector2D offset_;
    int repeatsLeft_ = 0;
    float repeatTimer_ = 0.0f;
    float repeatInterval_ = 0.0f;
};
