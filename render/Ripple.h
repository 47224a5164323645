#pragma once

#include "core/Vector2D.h"
#include "core/Vector4.h"

// One screen ripple: a ring that moves from its start to its end values over Time.
struct Ripple {
    Vector4 Color{1.0f, 0.0f, 0.0f, 1.0f};
    Vector4 EndColor{0.0f, 1.0f, 0.0f, 1.0f};
    Vector2D Position;
    float Time = 0.5f;
    float Radius = 0.1f;
    float EndRadius = 0.2f;
    float Border = 0.1f;
    float EndBorder = 0.003f;
    Vector4 ColorStep{0.0f, 0.0f, 0.0f, 1.0f};
    float RadiusStep = 0.0f;
    float BorderStep = 0.0f;
};
