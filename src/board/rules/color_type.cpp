/*
 * Translates colours to names and letters through two tables indexed by enum value, so both must
 * keep the enum's order.
 */
#include "board/rules/color_type.h"

namespace pelora {
namespace {

constexpr std::array<std::string_view, 7> kNames{"None", "Pink", "Brown", "Green", "Purple", "Yellow", "Mint"};
constexpr std::string_view kLetters = "-PBGUYM";

std::size_t IndexOf(ColorType color) {
    // A value outside the enum reads as `None` instead of indexing past the tables.
    return IsSliceColor(color) ? static_cast<std::size_t>(color) : 0;
}

}  // namespace

std::string_view ColorName(ColorType color) {
    return kNames[IndexOf(color)];
}

char ColorLetter(ColorType color) {
    return kLetters[IndexOf(color)];
}

std::optional<ColorType> ColorFromLetter(char letter) {
    const std::size_t index = kLetters.find(letter);
    // '-' is found at 0 and gives `None`, not an empty result.
    if (index == std::string_view::npos) return std::nullopt;
    return static_cast<ColorType>(index);
}

}  // namespace pelora
