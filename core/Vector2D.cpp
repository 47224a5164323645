#include "core/Vector2D.h"

#include <cmath>

namespace {

// Square root taken in double precision of the single-precision sum.
float Root(float squareSum) { return static_cast<float>(std::sqrt(static_cast<double>(squareSum))); }

} // namespace

Vector2D& Vector2D::operator+=(const Vector2D& other) {
    x += other.x;
    y += other.y;
    return *this;
}

Vector2D& Vector2D::operator-=(const Vector2D& other) {
    x -= other.x;
    y -= other.y;
    return *this;
}

Vector2D& Vector2D::operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
}

Vector2D& Vector2D::operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
}

void Vector2D::AddScalar(float s) {
    x += s;
    y += s;
}

bool Vector2D::operator!=(const Vector2D& other) const { return !(x == other.x) || !(y == other.y); }

bool Vector2D::IsNonZero() const { return !(x == 0.0f) || !(y == 0.0f); }

bool Vector2D::operator<(const Vector2D& other) const { return x < other.x && y < other.y; }

bool Vector2D::operator>(const Vector2D& other) const { return x > other.x && y > other.y; }

float Vector2D::Length() const { return Root(SquareLength()); }

float Vector2D::SquareLength() const { return x * x + y * y; }

Vector2D operator+(const Vector2D& a, const Vector2D& b) { return {a.x + b.x, a.y + b.y}; }

Vector2D operator-(const Vector2D& a, const Vector2D& b) { return {a.x - b.x, a.y - b.y}; }

Vector2D operator-(const Vector2D& v) { return {-v.x, -v.y}; }

Vector2D operator*(const Vector2D& v, float s) { return {v.x * s, v.y * s}; }

Vector2D operator*(float s, const Vector2D& v) { return v * s; }

Vector2D operator/(const Vector2D& v, float s) { return {v.x / s, v.y / s}; }

Vector2D operator*(const Vector2D& a, const Vector2D& b) { return {a.x * b.x, a.y * b.y}; }

float Vec2Length(const Vector2D& v) { return v.Length(); }

float Vec2SquareLength(const Vector2D& v) { return v.SquareLength(); }

float Vec2Distance(const Vector2D& a, const Vector2D& b) { return Root(Vec2SquareDistance(a, b)); }

float Vec2SquareDistance(const Vector2D& a, const Vector2D& b) { return (b - a).SquareLength(); }

float Vec2DotProduct(const Vector2D& a, const Vector2D& b) { return a.x * b.x + a.y * b.y; }

float Vec2CrossProductMag(const Vector2D& a, const Vector2D& b) { return a.x * b.y - a.y * b.x; }

Vector2D Vec2Normalize(const Vector2D& v) { return v / v.Length(); }

std::ostream& operator<<(std::ostream& out, const Vector2D& v) { return out << "x= " << v.x << " y= " << v.y; }
