#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

/// Amounts as the screens show them: at most `digit` leading digits and a suffix for the groups of three that were cut
/// off (K, M, B, T, then aa to zz). Fractions are cut, never rounded, and only non-negative values are meant.
namespace pelora::NumberExt {

/// 1234 gives "1K": an int never gets decimals.
std::string ToShortString(int value, int digit = 3);
/// 1234 gives "1.23K". The value is rounded to a whole number first, and gets decimals only from 1000 on.
std::string ToShortString(std::int64_t value, int digit = 3, int precision = 2);
std::string ToShortString(double value, int digit = 3, int precision = 2);
/// The same for a numeral. A `digit` below 3 leaves it as it is.
std::string ToShortString(std::string_view text, int digit = 4, int precision = 0);

/// A large whole number made of two draws.
double RandomValue();

/// Whether the text reads as a number; blanks around it, a sign, group commas and an exponent are allowed.
bool IsNumeric(std::string_view text);

template <class T>
    requires std::is_arithmetic_v<T>
constexpr bool IsNumeric(T) {
    return !std::same_as<T, bool>;
}

}  // namespace pelora::NumberExt

namespace pelora::MathExt {

/// Unlike `std::clamp` this is defined for inverted bounds: `max` wins.
constexpr std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max) {
    const std::int64_t raised = value < min ? min : value;
    return raised > max ? max : raised;
}

}  // namespace pelora::MathExt

namespace pelora::TypeExt {

template <class T>
constexpr bool IsNumericType() {
    return std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>;
}

}  // namespace pelora::TypeExt
