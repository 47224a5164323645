#pragma once

#include <ostream>

// Two-component single-precision vector: positions, sizes, velocities, offsets.
struct Vector2D {
    float x = 0.0f;
    float y = 0.0f;

    Vector2D() = default;
    Vector2D(float x_, float y_) : x(x_), y(y_) {}

    void Set(float x_, float y_) {
        x = x_;
        y = y_;
    }

    Vector2D& operator+=(const Vector2D& other);
    Vector2D& operator-=(const Vector2D& other);
    Vector2D& operator*=(float s);
    Vector2D& operator/=(float s);
    void AddScalar(float s);

    // NaN on either side counts as different.
    bool operator!=(const Vector2D& other) const;
    // True when either component is not 0 (NaN included).
    bool IsNonZero() const;
    // Strict on both components.
    bool operator<(const Vector2D& other) const;
    bool operator>(const Vector2D& other) const;

    float Length() const;
    float SquareLength() const;
};

Vector2D operator+(const Vector2D& a, const Vector2D& b);
Vector2D operator-(const Vector2D& a, const Vector2D& b);
Vector2D operator-(const Vector2D& v);
Vector2D operator*(const Vector2D& v, float s);
Vector2D operator*(float s, const Vector2D& v);
Vector2D operator/(const Vector2D& v, float s);
// Component-wise product.
Vector2D operator*(const Vector2D& a, const Vector2D& b);

float Vec2Length(const Vector2D& v);
float Vec2SquareLength(const Vector2D& v);
float Vec2Distance(const Vector2D& a, const Vector2D& b);
float Vec2SquareDistance(const Vector2D& a, const Vector2D& b);
float Vec2DotProduct(const Vector2D& a, const Vector2D& b);
// The scalar a.x * b.y - a.y * b.x.
float Vec2CrossProductMag(const Vector2D& a, const Vector2D& b);
// No zero check: a zero vector gives NaN components.
Vector2D Vec2Normalize(const Vector2D& v);

// Writes "x= <x> y= <y>" in the stream's current float format.
std::ostream& operator<<(std::ostream& out, const Vector2D& v);
