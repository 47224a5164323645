#pragma once

#include <cmath>
#include <ostream>

// Two-component single-precision vector: positions, sizes, velocities, offsets. The operations
// are defined here so that the physics' inner loops compile them in place.
struct Vector2D {
    float x = 0.0f;
    float y = 0.0f;

    Vector2D() = default;
    Vector2D(float x_, float y_) : x(x_), y(y_) {}

    void Set(float x_, float y_) {
        x = x_;
        y = y_;
    }

    Vector2D& operator+=(const Vector2D& other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    Vector2D& operator-=(const Vector2D& other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    Vector2D& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    Vector2D& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    void AddScalar(float s) {
        x += s;
        y += s;
    }

    // NaN on either side counts as different.
    bool operator!=(const Vector2D& other) const { return !(x == other.x) || !(y == other.y); }
    // True when either component is not 0 (NaN included).
    bool IsNonZero() const { return !(x == 0.0f) || !(y == 0.0f); }
    // Strict on both components.
    bool operator<(const Vector2D& other) const { return x < other.x && y < other.y; }
    bool operator>(const Vector2D& other) const { return x > other.x && y > other.y; }

    // The square root is taken in double precision of the single-precision sum.
    float Length() const { return static_cast<float>(std::sqrt(static_cast<double>(SquareLength()))); }
    float SquareLength() const { return x * x + y * y; }
};

inline Vector2D operator+(const Vector2D& a, const Vector2D& b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2D operator-(const Vector2D& a, const Vector2D& b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2D operator-(const Vector2D& v) { return {-v.x, -v.y}; }
inline Vector2D operator*(const Vector2D& v, float s) { return {v.x * s, v.y * s}; }
inline Vector2D operator*(float s, const Vector2D& v) { return v * s; }
inline Vector2D operator/(const Vector2D& v, float s) { return {v.x / s, v.y / s}; }
// Component-wise product.
inline Vector2D operator*(const Vector2D& a, const Vector2D& b) { return {a.x * b.x, a.y * b.y}; }

inline float Vec2Length(const Vector2D& v) { return v.Length(); }
inline float Vec2SquareLength(const Vector2D& v) { return v.SquareLength(); }
inline float Vec2SquareDistance(const Vector2D& a, const Vector2D& b) { return (b - a).SquareLength(); }
inline float Vec2Distance(const Vector2D& a, const Vector2D& b) { return (b - a).Length(); }
inline float Vec2DotProduct(const Vector2D& a, const Vector2D& b) { return a.x * b.x + a.y * b.y; }
// The scalar a.x * b.y - a.y * b.x.
inline float Vec2CrossProductMag(const Vector2D& a, const Vector2D& b) { return a.x * b.y - a.y * b.x; }
// No zero check: a zero vector gives NaN components.
inline Vector2D Vec2Normalize(const Vector2D& v) { return v / v.Length(); }

// Writes "x= <x> y= <y>" in the stream's current float format.
std::ostream& operator<<(std::ostream& out, const Vector2D& v);
