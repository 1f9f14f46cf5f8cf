/*
 * Converts colours between text and `Color`. `Parse` tries the exact lower-case names first and
 * then hexadecimal digits. `ToHtml` writes a form that `Parse` reads back, with each channel held
 * to 0..1 and rounded to a byte.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace pelora {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"grey", 0x808080},   {"red", 0xFF0000},    {"green", 0x008000},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"purple", 0x800080},
};

int Byte(float channel) {
    return RoundToInt(Clamp01(channel) * 255);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (text == name) return Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    // Three or four digits mean one per channel, so "#F80" gives 15/15, 8/15 and 0, the same as
    // "#FF8800".
    const size_t digits = text.size() == 3 || text.size() == 4 ? 1 : 2;
    if (digits == 2 && text.size() != 6 && text.size() != 8) return std::nullopt;
    // Opacity stays 1 when the text leaves it out.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Both digits must be read: "1G" stops after the 1 and is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = value / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHtml() const {
    const std::string rgb = fmt::format("#{:02X}{:02X}{:02X}", Byte(r), Byte(g), Byte(b));
    return Byte(a) == 255 ? rgb : fmt::format("{}{:02X}", rgb, Byte(a));
}

}  // namespace pelora
