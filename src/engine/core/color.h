#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelora {

/// Red, green, blue and opacity, each from 0 to 1. White by default, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and a few names such as "white".
    static std::optional<Color> Parse(std::string_view text);

    /// "#RRGGBB", with the opacity appended unless it is full.
    std::string ToHtml() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};

}  // namespace pelora
