#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pelora {

/// The glaze of a donut. The values are stored in saves and content.
enum class ColorType : std::uint8_t { None = 0, Pink = 1, Brown = 2, Green = 3, Purple = 4, Yellow = 5, Mint = 6 };
constexpr std::string_view EnumNames(ColorType) {
    return "None, Pink, Brown, Green, Purple, Yellow, Mint";
}

/// Every colour but `None`, in value order.
inline constexpr std::array kSliceColors{ColorType::Pink,   ColorType::Brown,  ColorType::Green,
                                         ColorType::Purple, ColorType::Yellow, ColorType::Mint};

/// False for `None` and for values outside the enum, which a damaged save may hold.
constexpr bool IsSliceColor(ColorType color) {
    return color >= kSliceColors.front() && color <= kSliceColors.back();
}

/// The enumerator's name: "Pink".
std::string_view ColorName(ColorType color);

/// One of "PBGUYM" (pUrple gives way to Pink), or '-' for `None`.
char ColorLetter(ColorType color);
std::optional<ColorType> ColorFromLetter(char letter);

}  // namespace pelora
