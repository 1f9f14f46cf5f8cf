#pragma once

#include <string>

#include "engine/core/color.h"

namespace pelora::theme {

inline constexpr Color kCream = Color::Hex(0xFFF4E2);
inline constexpr Color kBiscuit = Color::Hex(0xF3D3A4);
inline constexpr Color kWood = Color::Hex(0xC98B52);
inline constexpr Color kCocoa = Color::Hex(0x5A3420);
/// For text of second rank.
inline constexpr Color kLatte = Color::Hex(0x96694A);
inline constexpr Color kStrawberry = Color::Hex(0xFF6F9C);
inline constexpr Color kGreen = Color::Hex(0x5CC85A);
inline constexpr Color kGold = Color::Hex(0xFFC93C);
/// For errors, and prices that cannot be paid.
inline constexpr Color kCherry = Color::Hex(0xD8343F);
/// What lies over the screen behind a popup.
inline constexpr Color kDim = Color::Hex(0x2A140A, 0.72f);

/// The glaze of a button, bar or ribbon. Green is for the one main button of a screen, gold for coins, blue for ads and
/// cream for a way out.
enum class Flavor { Green, Strawberry, Gold, Blue, Cream };

/// The name of a picture that comes in flavors: "ui/button" in gold is "ui/button_gold".
std::string Flavored(std::string_view picture, Flavor flavor);

/// The darkest shade of a flavor, which outlines the lettering on it.
Color EdgeOf(Flavor flavor);

}  // namespace pelora::theme
