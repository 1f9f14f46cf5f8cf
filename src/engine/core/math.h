#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace pelora {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

/// The size of the screen in layout units, whatever the window measures. The origin is bottom left and y points up.
inline constexpr Vec2 kScreenSize{1080, 1920};

constexpr float Radians(float degrees) {
    return degrees * kPi / 180;
}
constexpr float Degrees(float radians) {
    return radians * 180 / kPi;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return static_cast<T>(from * (1 - t) + to * t);
}

/// Where `value` lies between two ends, from 0 to 1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The nearest integer, ties to even; saturates at the limits of int, and not-a-number gives 0.
int RoundToInt(double value);

/// Wraps into [0, length).
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in degrees.
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

/// One step of a critically damped spring that arrives in about `smoothTime` and never overshoots.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

/// Turns counter-clockwise.
Vec2 Rotated(Vec2 vector, float degrees);

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point at a fraction of the width and of the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// A 2D transform: where the two axes point, and where the origin lies.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    Rect Bounds(const Rect& rect) const;

    /// A transform of scale 0 has no inverse; its stand-in maps everything to the origin.
    Affine Inverse() const;

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

}  // namespace pelora
