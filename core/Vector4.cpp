#include "core/Vector4.h"

#include <cstdint>

namespace {

int ToByteChannel(float channel) {
    return static_cast<std::uint8_t>(static_cast<std::int64_t>(static_cast<double>(channel) * 255.0));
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

Color Vector4::ToColor() const { return Color(ToByteChannel(x), ToByteChannel(y), ToByteChannel(z), ToByteChannel(w)); }

Vector4 operator*(const Vector4& v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }

Vector4 operator*(float s, const Vector4& v) { return v * s; }

Vector4 operator/(const Vector4& v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }

Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
