#pragma once

// Three-component single-precision vector: light positions, particle instance data, 3D transforms.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3() = default;
    Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    // 0 gives x, 1 gives y, any other index gives z.
    float& operator[](int index);
    // Divides by the length in place; no zero check.
    void Normalize();
};
