#include "core/Vector4.h"

#include <cmath>

namespace {

// channel × 255 truncated toward zero, its low 8 bits: values outside 0..1 wrap modulo 256, for any
// finite size; a channel that is not a number or infinite has no such value and gives 0.
int ToByteChannel(float channel) {
    const double scaled = std::trunc(static_cast<double>(channel) * 255.0);
    if (!std::isfinite(scaled)) {
        return 0;
    }
    const double wrapped = std::fmod(scaled, 256.0);
    return static_cast<int>(wrapped < 0.0 ? wrapped + 256.0 : wrapped);
}

} // namespace

float& Vector4::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        return w;
    }
}

bool Vector4::operator!=(const Vector4& other) const {
    return !(x == other.x) || !(y == other.y) || !(z == other.z) || !(w == other.w);
}

Vector4& Vector4::operator+=(const Vector4& other) {
    x += other.x;
    y += other.y;
    z += other.z;
    w += other.w;
    return *this;
}

float Vector4::Dot(const Vector4& other) const { return x * other.x + y * other.y + z * other.z + w * other.w; }

bool Vector4::IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w); }

Color Vector4::ToColor() const { return Color(ToByteChannel(x), ToByteChannel(y), ToByteChannel(z), ToByteChannel(w)); }

Vector4 operator*(const Vector4& v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }

Vector4 operator*(float s, const Vector4& v) { return v * s; }

Vector4 operator/(const Vector4& v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }

Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
