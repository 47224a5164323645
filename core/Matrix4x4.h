#pragma once

#include "core/Vector3.h"
#include "core/Vector4.h"

// Model, view and projection matrix: sixteen floats, column-major (element (r, c) at index 4c + r).
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    Matrix4x4() = default;
    Matrix4x4(const Matrix4x4& other) = default;
    Matrix4x4& operator=(const Matrix4x4& other) = default;

    float& At(int row, int col) { return m[4 * col + row]; }
    float At(int row, int col) const { return m[4 * col + row]; }

    // out = a x b; out must be distinct from a and b.
    static Matrix4x4& Concat(Matrix4x4& out, const Matrix4x4& a, const Matrix4x4& b);
    static Vector4& MultVec(Vector4& out, const Matrix4x4& matrix, const Vector4& v);
    // Maps x in [0, width] and y in [0, height] onto -1..1.
    static Matrix4x4& Ortho(Matrix4x4& out, float width, float height);
    // Counter-clockwise about the (normalised copy of the) axis for a positive angle.
    static Matrix4x4& Rotation(Matrix4x4& out, float angle, const Vector3& axis);
    static Matrix4x4& Scale(Matrix4x4& out, const Vector3& s);
    static Matrix4x4& Translation(Matrix4x4& out, const Vector3& t);
};
