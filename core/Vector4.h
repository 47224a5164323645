#pragma once

#include "core/Color.h"

// Four-component single-precision vector: RGBA colours (channels 0..1) and homogeneous points.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    Vector4() = default;
    Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    // 0 gives x, 1 y, 2 z, any other index w.
    float& operator[](int index);
    // NaN on either side counts as different.
    bool operator!=(const Vector4& other) const;
    Vector4& operator+=(const Vector4& other);
    float Dot(const Vector4& other) const;
    // No channel is NaN or infinite.
    bool IsFinite() const;
    // Each channel times 255, truncated, low 8 bits kept (values outside 0..1 wrap).
    Color ToColor() const;
};

Vector4 operator*(const Vector4& v, float s);
Vector4 operator*(float s, const Vector4& v);
Vector4 operator/(const Vector4& v, float s);
Vector4 operator-(const Vector4& a, const Vector4& b);
