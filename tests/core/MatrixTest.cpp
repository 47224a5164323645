/*
 * Pins down the conventions of the 3x3 and 4x4 matrix helpers: the order in which transforms
 * combine, the memory layout, the direction of rotation and what happens when input and output are
 * the same object. The 3x3 transforms modify the matrix they are given, so successive calls build
 * up, whereas Concat multiplies its two operands in the order written. Most expectations are small
 * products that can be worked out by hand.
 */
#include "core/Matrix3x3.h"
#include "core/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(const Matrix3x3& actual, const Matrix3x3& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
    }
}

} // namespace

TEST(Matrix3x3, TranslateThenScaleAppliesScaleLast) {
    Matrix3x3 m;
    Mtx33Translate(m, 2, 3);
    Mtx33Scale(m, 4, 5);
    // Scaling last also scales the translation: 2 * 4 = 8 and 3 * 5 = 15. The concatenation t * s
    // below applies the scale first and leaves the translation at 2 and 3.
    ExpectNear(m, Matrix3x3(4, 0, 8, 0, 5, 15, 0, 0, 1));

    Matrix3x3 t, s, out;
    Mtx33Translate(t, 2, 3);
    Mtx33Scale(s, 4, 5);
    Mtx33Concat(out, t, s);
    ExpectNear(out, Matrix3x3(4, 0, 2, 0, 5, 3, 0, 0, 1));

    Vector2D p;
    Mtx33MultVec(p, m, Vector2D(1, 1));
    // (1 + 2) * 4 = 12, and (1 + 3) * 5 = 20 for y.
    EXPECT_FLOAT_EQ(p.x, 12.0f);
    EXPECT_FLOAT_EQ(p.y, 20.0f);
}

TEST(Matrix3x3, FullTurnInStepsReturnsToIdentity) {
    for (int steps : {3, 7, 12}) {
        Matrix3x3 rad, deg;
        for (int i = 0; i < steps; ++i) {
            // Each call adds its turn to the matrix; if it replaced the contents instead, the
            // result would be a single step and not the identity.
            Mtx33RotRad(rad, 2.0f * 3.14159265f / steps);
            Mtx33RotDeg(deg, 360.0f / steps);
        }
        ExpectNear(rad, Matrix3x3());
        ExpectNear(deg, Matrix3x3());
    }
}

TEST(Matrix3x3, MultiplyAssignAliasedIsSquare) {
    Matrix3x3 m(1, 2, 0, 3, 4, 0, 0, 0, 1);
    // Both operands are the object being written. The first row must come from the old values, 1 *
    // 1 + 2 * 3 = 7 and 1 * 2 + 2 * 4 = 10.
    m *= m;
    ExpectNear(m, Matrix3x3(7, 10, 0, 15, 22, 0, 0, 0, 1));
}

TEST(Matrix3x3, InverseInPlaceAndSingular) {
    Matrix3x3 m(2, 0, 1, 1, 3, 0, 0, 1, 1);
    const Matrix3x3 original = m;
    float det = 0;
    // Source and destination are the same matrix. The determinant is 2 * (3 * 1 - 0 * 1) + 1 * (1
    // * 1 - 3 * 0) = 7.
    Mtx33Inverse(m, det, m);
    EXPECT_FLOAT_EQ(det, 7.0f);
    Matrix3x3 product;
    Mtx33Concat(product, original, m);
    ExpectNear(product, Matrix3x3());

    Matrix3x3 singular(0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Recognisable values, to show that a singular input sets the determinant to 0 and leaves the
    // destination untouched.
    Matrix3x3 out(9, 8, 7, 6, 5, 4, 3, 2, 1);
    det = 42;
    Mtx33Inverse(out, det, singular);
    EXPECT_EQ(det, 0.0f);
    ExpectNear(out, Matrix3x3(9, 8, 7, 6, 5, 4, 3, 2, 1), 0.0f);
}

TEST(Matrix3x3, TransposeSwapsRowsAndColumns) {
    Matrix3x3 out;
    Mtx33Transpose(out, Matrix3x3(1, 2, 3, 4, 5, 6, 7, 8, 9));
    ExpectNear(out, Matrix3x3(1, 4, 7, 2, 5, 8, 3, 6, 9), 0.0f);
}

TEST(Matrix4x4, OrthoMapsWindowCornersToClipCorners) {
    Matrix4x4 ortho;
    Matrix4x4::Ortho(ortho, 800, 600);
    Vector4 top, origin;
    Matrix4x4::MultVec(top, ortho, Vector4(800, 600, 0, 1));
    Matrix4x4::MultVec(origin, ortho, Vector4(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(top.x, 1.0f);
    EXPECT_FLOAT_EQ(top.y, 1.0f);
    EXPECT_FLOAT_EQ(origin.x, -1.0f);
    EXPECT_FLOAT_EQ(origin.y, -1.0f);
    EXPECT_FLOAT_EQ(origin.w, 1.0f);
}

TEST(Matrix4x4, TranslationIsColumnMajorAndConcatAppliesRightFirst) {
    Matrix4x4 t, s, ts;
    Matrix4x4::Translation(t, Vector3(1, 2, 3));
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    Matrix4x4::Scale(s, Vector3(2, 2, 2));
    Matrix4x4::Concat(ts, t, s);
    Vector4 p;
    // The scale acts first: x becomes 2 and then 2 + 1 = 3, z becomes 2 and then 2 + 3 = 5.
    Matrix4x4::MultVec(p, ts, Vector4(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_FLOAT_EQ(p.z, 5.0f);
}

TEST(Matrix4x4, RotationAboutUnnormalisedZIsCounterClockwise) {
    Matrix4x4 r;
    // The length of 5 must not affect the rotation, and the caller's axis must keep it.
    const Vector3 axis(0, 0, 5);
    Matrix4x4::Rotation(r, 3.14159265f / 2, axis);
    Vector4 p;
    Matrix4x4::MultVec(p, r, Vector4(1, 0, 0, 1));
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.y, 1.0f, 1e-6f);
    EXPECT_EQ(axis.z, 5.0f);
}
