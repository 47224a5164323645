#pragma once

#include "core/Vector4.h"

class MeshC;

// The state an enemy shows while the Disable_Enemy event holds it: its own disabled flag, apart
// from the component's, and a mesh overlay that switches between a colour and none.
class DisabledFlash {
public:
    explicit DisabledFlash(const Vector4& colour) : colour_(colour) {}

    bool IsDisabled() const { return disabled_; }
    void SetDisabled(bool disabled) { disabled_ = disabled; }
    bool IsOn() const { return on_; }

    // Advances the clock by dt; once it exceeds period the overlay switches and the clock restarts.
    // Answers whether the overlay was switched to the colour in this step.
    bool Step(float dt, float period, MeshC* mesh);

private:
    Vector4 colour_;
    float clock_ = 0.0f;
    bool on_ = false;
    bool disabled_ = false;
};
