#pragma once

#include "core/Vector2D.h"

// 2D affine transform: nine floats, row-major (element (r, c) at index 3r + c); points are (x, y, 1) columns.
struct Matrix3x3 {
    float m[9] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    Matrix3x3() = default;
    // Values in row order.
    Matrix3x3(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21, float m22);
    Matrix3x3& operator=(const float (&values)[9]);
    Matrix3x3& operator=(const Matrix3x3& other) = default;
    Matrix3x3(const Matrix3x3& other) = default;

    float& operator()(int row, int col) { return m[3 * row + col]; }
    float operator()(int row, int col) const { return m[3 * row + col]; }

    // this = this x other; safe when other is this.
    Matrix3x3& operator*=(const Matrix3x3& other);
};

void Mtx33Identity(Matrix3x3& out);
// out = a x b; out must be distinct from a and b.
void Mtx33Concat(Matrix3x3& out, const Matrix3x3& a, const Matrix3x3& b);
// out = m x (v.x, v.y, 1), the third row ignored.
void Mtx33MultVec(Vector2D& out, const Matrix3x3& m, const Vector2D& v);
// The next three pre-multiply: the new transform applies after what m already held.
void Mtx33Translate(Matrix3x3& m, float tx, float ty);
void Mtx33Scale(Matrix3x3& m, float sx, float sy);
void Mtx33RotRad(Matrix3x3& m, float angle);
void Mtx33RotDeg(Matrix3x3& m, float degrees);
// out must differ from in.
void Mtx33Transpose(Matrix3x3& out, const Matrix3x3& in);
// Stores the determinant; when it is exactly 0, out is left untouched. out may be in.
void Mtx33Inverse(Matrix3x3& out, float& determinant, const Matrix3x3& in);
