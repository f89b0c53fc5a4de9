#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessivar {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180.f;

struct Vec2 {
    float x = 0, y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }
    bool operator==(const Vec2&) const = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
};

// A point or direction in the world: x to the right, y up, z away from the viewer.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // The zero vector stays zero.
    Vec3 Normalized() const { return Length() > 1e-5f ? *this * (1 / Length()) : Vec3{}; }
    bool operator==(const Vec3&) const = default;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
};

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
    friend constexpr Color operator+(Color p, Color q) {
        return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
    }
    friend constexpr Color operator-(Color p, Color q) {
        return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
    }
    friend constexpr Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// Does not clamp `t`, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1.f ? to : from + (to - from) * t;
}

// The nearest integer; a half goes to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

} // namespace tessivar
