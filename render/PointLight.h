#pragma once

#include <vector>

#include "core/Vector2D.h"
#include "core/Vector3.h"
#include "core/Vector4.h"

// The record of one point light that the lit pass reads. It leaves the view
// holding it when it is destroyed.
struct PointLight {
    PointLight() = default;
    PointLight(const PointLight&) = delete;
    PointLight& operator=(const PointLight&) = delete;
    ~PointLight();

    bool registered = false;
    Vector3 Position;
    float Linear = 0.1555555f;
    float Quadratic = 0.4f;
    float Falloff = 1.0f;
    Vector4 Tint{1.0f, 1.0f, 1.0f, 0.5f};
    std::vector<Vector4> Gradient;
    Vector2D Size{1.0f, 1.0f};
    float Radius = 0.0f;
    int DrawOrder = 10;
};
