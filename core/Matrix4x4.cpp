/*
 * Builds and applies 4x4 transforms. The builders start from a default matrix, set the elements
 * they need and return out, so a call can be used inside an expression. MultVec treats vectors as
 * columns, so in a product a x b, b acts first.
 */
#include "core/Matrix4x4.h"

#include <cmath>

Matrix4x4& Matrix4x4::Concat(Matrix4x4& out, const Matrix4x4& a, const Matrix4x4& b) {
    // This reset comes before a and b are read, so out must be neither of them.
    out = Matrix4x4();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            out.At(r, c) = a.At(r, 0) * b.At(0, c) + a.At(r, 1) * b.At(1, c) + a.At(r, 2) * b.At(2, c) +
                           a.At(r, 3) * b.At(3, c);
        }
    }
    return out;
}

Vector4& Matrix4x4::MultVec(Vector4& out, const Matrix4x4& matrix, const Vector4& v) {
    const Vector4 in = v;
    for (int r = 0; r < 4; ++r) {
        out[r] = matrix.At(r, 0) * in.x + matrix.At(r, 1) * in.y + matrix.At(r, 2) * in.z + matrix.At(r, 3) * in.w;
    }
    return out;
}

Matrix4x4& Matrix4x4::Ortho(Matrix4x4& out, float width, float height) {
    out = Matrix4x4();
    // Maps x from 0..width to -1..1: with width 800, x = 400 gives 1 - 1 = 0. Neither size may be
    // 0.
    out.At(0, 0) = 2.0f / width;
    out.At(1, 1) = 2.0f / height;
    out.At(2, 2) = -1.0f;
    out.At(0, 3) = -1.0f;
    out.At(1, 3) = -1.0f;
    return out;
}

Matrix4x4& Matrix4x4::Rotation(Matrix4x4& out, float angle, const Vector3& axis) {
    Vector3 u = axis;
    // The formula below holds for a unit axis only.
    u.Normalize();
    const auto c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const auto s = static_cast<float>(std::sin(static_cast<double>(angle)));
    const float t = 1.0f - c;
    out = Matrix4x4();
    // Equals c + t * x * x. About the z axis by a quarter turn, c = 0 and s = 1, so (1, 0, 0) goes
    // to (0, 1, 0).
    out.At(0, 0) = (1.0f - u.x * u.x) * c + u.x * u.x;
    out.At(0, 1) = t * u.x * u.y - s * u.z;
    out.At(0, 2) = t * u.x * u.z + s * u.y;
    out.At(1, 0) = t * u.x * u.y + s * u.z;
    out.At(1, 1) = (1.0f - u.y * u.y) * c + u.y * u.y;
    out.At(1, 2) = t * u.y * u.z - s * u.x;
    out.At(2, 0) = t * u.x * u.z - s * u.y;
    out.At(2, 1) = t * u.y * u.z + s * u.x;
    out.At(2, 2) = (1.0f - u.z * u.z) * c + u.z * u.z;
    return out;
}

Matrix4x4& Matrix4x4::Scale(Matrix4x4& out, const Vector3& s) {
    out = Matrix4x4();
    out.At(0, 0) = s.x;
    out.At(1, 1) = s.y;
    out.At(2, 2) = s.z;
    return out;
}

Matrix4x4& Matrix4x4::Translation(Matrix4x4& out, const Vector3& t) {
    out = Matrix4x4();
    out.m[12] = t.x;
    out.m[13] = t.y;
    out.m[14] = t.z;
    return out;
}
