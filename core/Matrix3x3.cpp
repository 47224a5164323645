/*
 * Builds, combines and applies 3x3 transforms. Translate, scale and rotate each make an elementary
 * matrix and put it on the left of the current one through PreMultiply. Mtx33Concat resets its
 * output before reading its inputs, so callers that update a matrix in place go through a
 * temporary.
 */
#include "core/Matrix3x3.h"

#include <cmath>

Matrix3x3::Matrix3x3(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21, float m22)
    : m{m00, m01, m02, m10, m11, m12, m20, m21, m22} {}

Matrix3x3& Matrix3x3::operator=(const float (&values)[9]) {
    for (int i = 0; i < 9; ++i) {
        m[i] = values[i];
    }
    return *this;
}

Matrix3x3& Matrix3x3::operator*=(const Matrix3x3& other) {
    Matrix3x3 product;
    Mtx33Concat(product, *this, other);
    *this = product;
    return *this;
}

void Mtx33Identity(Matrix3x3& out) { out = Matrix3x3(); }

void Mtx33Concat(Matrix3x3& out, const Matrix3x3& a, const Matrix3x3& b) {
    Mtx33Identity(out);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            out(r, c) = a(r, 0) * b(0, c) + a(r, 1) * b(1, c) + a(r, 2) * b(2, c);
        }
    }
}

void Mtx33MultVec(Vector2D& out, const Matrix3x3& m, const Vector2D& v) {
    // The copy lets out and v be the same vector; otherwise the new x would enter the y sum.
    const Vector2D in = v;
    out.x = m(0, 0) * in.x + m(0, 1) * in.y + m(0, 2);
    out.y = m(1, 0) * in.x + m(1, 1) * in.y + m(1, 2);
}

namespace {

// Order matters: scaling by 2 and then translating by 5 takes x = 1 to 7, the other way round to
// 12.
void PreMultiply(Matrix3x3& m, const Matrix3x3& transform) {
    Matrix3x3 product;
    Mtx33Concat(product, transform, m);
    m = product;
}

} // namespace

void Mtx33Translate(Matrix3x3& m, float tx, float ty) { PreMultiply(m, Matrix3x3(1, 0, tx, 0, 1, ty, 0, 0, 1)); }

void Mtx33Scale(Matrix3x3& m, float sx, float sy) { PreMultiply(m, Matrix3x3(sx, 0, 0, 0, sy, 0, 0, 0, 1)); }

void Mtx33RotRad(Matrix3x3& m, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // A positive angle turns the x axis towards the y axis: 90 degrees takes (1, 0) to (0, 1).
    PreMultiply(m, Matrix3x3(c, -s, 0, s, c, 0, 0, 0, 1));
}

void Mtx33RotDeg(Matrix3x3& m, float degrees) { Mtx33RotRad(m, degrees * 0.017453292f); }

void Mtx33Transpose(Matrix3x3& out, const Matrix3x3& in) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            out(r, c) = in(c, r);
        }
    }
}

void Mtx33Inverse(Matrix3x3& out, float& determinant, const Matrix3x3& in) {
    // All nine elements are read before out is written, which is what allows inverting in place.
    const float a = in(0, 0), b = in(0, 1), c = in(0, 2);
    const float d = in(1, 0), e = in(1, 1), f = in(1, 2);
    const float g = in(2, 0), h = in(2, 1), i = in(2, 2);
    determinant = a * (e * i - f * h) - b * (d * i - g * f) + c * (d * h - g * e);
    if (determinant == 0.0f) {
        return;
    }
    const float k = 1.0f / determinant;
    // The transposed cofactors divided by the determinant. For a scale of (2, 4) the determinant
    // is 8, and the first two diagonal elements become 4/8 = 0.5 and 2/8 = 0.25.
    out = Matrix3x3((e * i - f * h) * k, -(b * i - c * h) * k, (b * f - c * e) * k,
                    -(d * i - f * g) * k, (a * i - c * g) * k, -(a * f - c * d) * k,
                    (d * h - g * e) * k, -(a * h - b * g) * k, (a * e - b * d) * k);
}
