/*
 * Checks the 3x3 matrix functions with random input and writes the results to a report. Most
 * checks apply an operation, undo its known effect by hand or by repetition, and compare what is
 * left with the identity or the starting vector. Comparisons go through CheckNear because the
 * float steps do not cancel exactly. The matrices m and n are reused from check to check, so each
 * check has to set them afresh.
 */
#include "selftest/SelfTestReport.h"
#include "selftest/SelfTests.h"

#include <cstdlib>

namespace {

// In -1..1 whatever the C library's RAND_MAX.
float RandomUnit() { return 2.0f * static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX) - 1.0f; }

// From 15 to 30.
int RandomCount() { return std::rand() % 16 + 15; }

constexpr float kTwoPi = 6.2831855f;

// Writes to a fresh matrix, so a caller may assign the result back to one of its operands.
Matrix3x3 Product(const Matrix3x3& a, const Matrix3x3& b) {
    Matrix3x3 out;
    Mtx33Concat(out, a, b);
    return out;
}

// Rotating repeatedly by rotate n times must come back to identity.
Matrix3x3 RepeatedRotation(int n, void (*rotate)(Matrix3x3&, float), float step) {
    // Relies on a default-constructed matrix being the identity, as the identity constant in
    // RunMatrixTests does.
    Matrix3x3 m;
    Matrix3x3 r;
    rotate(r, step);
    for (int i = 0; i < n; ++i) {
        m = Product(r, m);
    }
    return m;
}

// Inverts a translate, rotate and scale product twice and expects the product back. Its
// determinant is a * b, because translation and rotation contribute 1. So 0.5 and 0.4 give 0.2 and
// are used, while 0.5 and -0.4 give -0.2 and new values are drawn.
void CheckInverse(SelfTestReport& report) {
    for (;;) {
        const float a = RandomUnit();
        const float b = RandomUnit();
        const int n = RandomCount();
        Matrix3x3 t, r, s;
        Mtx33Translate(t, a, b);
        Mtx33RotRad(r, kTwoPi / n);
        Mtx33Scale(s, a, b);
        const Matrix3x3 q = Product(Product(t, r), s);
        Matrix3x3 d;
        float determinant = 0;
        Mtx33Inverse(d, determinant, q);
        if (determinant <= 0.0001f) {
            continue;
        }
        // The same matrix is input and output, so this also exercises inverting in place.
        Mtx33Inverse(d, determinant, d);
        if (determinant <= 0.0001f) {
            continue;
        }
        report.CheckNear("Mtx33Inverse: \t\t", d, q);
        return;
    }
}

} // namespace

void RunMatrixTests() {
    SelfTestReport report("TestMatrices.txt");
    const Matrix3x3 identity;
    Matrix3x3 m;
    Matrix3x3 n;

    float values[9];
    for (float& value : values) {
        value = RandomUnit();
    }
    // Filled element by element, m is the reference for both the array assignment and the
    // nine-value constructor.
    for (int i = 0; i < 9; ++i) {
        m.m[i] = values[i];
    }
    Matrix3x3 p;
    p = values;
    report.CheckNear("Mtx33Constructor 1: \t", m, p);
    const Matrix3x3 q(values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7],
                      values[8]);
    report.CheckNear("Mtx33Constructor 2: \t", m, q);

    Mtx33Identity(m);
    report.CheckNear("Mtx33Identity: \t\t", identity, m);

    float a = RandomUnit(), b = RandomUnit();
    Mtx33Translate(m, a, b);
    // The translation sits in the third column, so taking it out must leave the identity.
    m(0, 2) -= a;
    m(1, 2) -= b;
    report.CheckNear("Mtx33Translate: \t", identity, m);

    a = RandomUnit(), b = RandomUnit();
    Mtx33Scale(m, a, b);
    m(0, 0) /= a;
    m(1, 1) /= b;
    report.CheckNear("Mtx33Scale: \t\t", identity, m);

    a = RandomUnit(), b = RandomUnit();
    Mtx33Translate(m, a, b);
    Mtx33Scale(n, a, b);
    // Translate times scale leaves the translation column unscaled, so a and b come off as they
    // are.
    m = Product(m, n);
    m(0, 2) -= a;
    m(1, 2) -= b;
    m(0, 0) /= a;
    m(1, 1) /= b;
    report.CheckNear("Mtx33Concat 1: \t\t", identity, m);

    a = RandomUnit(), b = RandomUnit();
    Mtx33Identity(m);
    Mtx33Translate(m, a, b);
    Mtx33Identity(n);
    Mtx33Scale(n, a, b);
    m = Product(n, m);
    // With the scale on the left the translation is scaled as well: for a = 0.5 the element holds
    // 0.25.
    m(0, 2) -= a * a;
    m(1, 2) -= b * b;
    m(0, 0) /= a;
    m(1, 1) /= b;
    report.CheckNear("Mtx33Concat 2: \t\t", identity, m);

    a = RandomUnit(), b = RandomUnit();
    Mtx33Identity(m);
    Mtx33Translate(m, a, b);
    Mtx33Identity(n);
    Mtx33Scale(n, a, b);
    // Subtracting plain a and b below expects m * n, not n * m.
    m *= n;
    m(0, 2) -= a;
    m(1, 2) -= b;
    m(0, 0) /= a;
    m(1, 1) /= b;
    report.CheckNear("Mtx33Concat 3: \t\t", identity, m);

    int count = RandomCount();
    // The steps add up to one full turn; a count of 20 means 20 rotations of 18 degrees.
    report.CheckNear("Mtx33RotRad: \t\t", identity, RepeatedRotation(count, Mtx33RotRad, kTwoPi / count));
    count = RandomCount();
    report.CheckNear("Mtx33RotDeg: \t\t", identity, RepeatedRotation(count, Mtx33RotDeg, 360.0f / count));

    Mtx33Identity(m);
    Mtx33RotRad(m, static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX) * 2.0f * 3.1415927f);
    // The transpose of a rotation is its inverse, so the product must be the identity for whatever
    // angle was drawn.
    Mtx33Transpose(n, m);
    report.CheckNear("Mtx33Transpose: \t", identity, Product(n, m));

    a = RandomUnit(), b = RandomUnit();
    count = RandomCount();
    Vector2D v(a, b);
    Mtx33Identity(m);
    Mtx33RotRad(m, kTwoPi / count);
    for (int i = 0; i < count; ++i) {
        // Input and output are the same vector, so the function must cope with that for the full
        // turn to end at the start.
        Mtx33MultVec(v, m, v);
    }
    report.CheckNear("Mtx33MultVec 1: \t", Vector2D(a, b), v);

    a = RandomUnit(), b = RandomUnit();
    count = RandomCount();
    v = Vector2D(a, b);
    Mtx33Identity(m);
    Mtx33Translate(m, a, b);
    // The vector already starts at (a, b), so one step fewer is needed: with a count of 15, 14
    // translations reach 15 * a.
    for (int i = 0; i < count - 1; ++i) {
        Mtx33MultVec(v, m, v);
    }
    report.CheckNear("Mtx33MultVec 2: \t", Vector2D(count * a, count * b), v);

    CheckInverse(report);
}
