#pragma once

#include <cmath>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace pelora {

namespace RectExt {

/// The corner with the smallest coordinates, which is the top left where y points down.
inline Vec2 TopLeft(const Rect& rect) {
    return rect.min;
}

inline Vec2 Center(const Rect& rect) {
    return rect.Center();
}

/// `scale` is one factor, or a vector with one for each axis.
template <class Scale>
Rect ScaleSizeBy(const Rect& rect, Scale scale, Vec2 pivot) {
    return {pivot + (rect.min - pivot) * Vec2(scale), pivot + (rect.max - pivot) * Vec2(scale)};
}

template <class Scale>
Rect ScaleSizeBy(const Rect& rect, Scale scale) {
    return ScaleSizeBy(rect, scale, rect.Center());
}

}  // namespace RectExt

namespace Vector4Ext {

inline glm::vec3 ToXYZ(glm::vec4 v) {
    return {v.x, v.y, v.z};
}

}  // namespace Vector4Ext

namespace Vector3Ext {

inline float SqrDistance(glm::vec3 from, glm::vec3 to) {
    return glm::dot(to - from, to - from);
}

inline float Distance(glm::vec3 from, glm::vec3 to) {
    return glm::distance(from, to);
}

/// The heading about the y axis, in degrees: 0 along +z and 90 along +x.
inline float AngleY(glm::vec3 from, glm::vec3 to) {
    constexpr float kShortestDirection = 1e-5f;
    return Distance(from, to) > kShortestDirection ? Degrees(std::atan2(to.x - from.x, to.z - from.z)) : 0;
}

}  // namespace Vector3Ext

namespace Vector2Ext {

inline glm::vec3 ToVector3(Vec2 v, float z = 0) {
    return {v, z};
}

inline float SqrDistance(Vec2 from, Vec2 to) {
    return glm::dot(to - from, to - from);
}

inline float Distance(Vec2 from, Vec2 to) {
    return glm::distance(from, to);
}

/// 90 to the right, -90 to the left, and 0 straight above or below.
inline float AngleY(Vec2 from, Vec2 to) {
    return Vector3Ext::AngleY(ToVector3(from), ToVector3(to));
}

}  // namespace Vector2Ext

namespace ColorExt {

/// White for a text that is no HTML colour.
inline Color Parse(std::string_view htmlColor) {
    return Color::Parse(htmlColor).value_or(kWhite);
}

}  // namespace ColorExt
}  // namespace pelora
