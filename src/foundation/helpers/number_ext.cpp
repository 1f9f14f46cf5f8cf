/*
 * Shortens amounts for display and checks whether a text is a number. The numeric overloads turn
 * their value into a numeral and decide whether it gets decimals; the text overload then does all
 * the cutting, working on characters, so the length of a numeral is not bound by a number type.
 */
#include "foundation/helpers/number_ext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/data/random.h"
#include "foundation/helpers/string_ext.h"

namespace pelora::NumberExt {
namespace {

constexpr int kGroupLength = 3;
constexpr int kFirstValueWithDecimals = 1000;
constexpr std::array<std::string_view, 5> kNamedSuffixes = {"", "K", "M", "B", "T"};
constexpr int kLetters = 26;

std::string Suffix(int groups) {
    if (groups < std::ssize(kNamedSuffixes)) return std::string(kNamedSuffixes[groups]);
    // Five groups give "aa" and 31 give "ba"; past "zz" the suffix stays the same.
    const int code = std::min<int>(groups - kNamedSuffixes.size(), kLetters * kLetters - 1);
    return {static_cast<char>('a' + code / kLetters), static_cast<char>('a' + code % kLetters)};
}

std::string WithCommas(std::string_view digits) {
    std::string text(digits);
    // Goes from right to left, so an inserted comma never shifts the places still to come.
    for (auto at = std::ssize(digits) - kGroupLength; at > 0; at -= kGroupLength) text.insert(at, ",");
    return text;
}

}  // namespace

std::string ToShortString(int value, int digit) {
    return ToShortString(std::to_string(value), digit, 0);
}

std::string ToShortString(std::int64_t value, int digit, int precision) {
    return ToShortString(std::to_string(value), digit, value >= kFirstValueWithDecimals ? precision : 0);
}

std::string ToShortString(double value, int digit, int precision) {
    // Rounding comes before the cut: 999.6 becomes "1000" and shows as "1K", without decimals
    // because the value itself is below 1000.
    const std::string whole = fmt::format("{:.0f}", std::round(value));
    return ToShortString(whole, digit, value >= kFirstValueWithDecimals ? precision : 0);
}

std::string ToShortString(std::string_view text, int digit, int precision) {
    if (digit < kGroupLength) return std::string(text);
    const int wholeLength = static_cast<int>(std::min(text.find('.'), text.size()));
    // Rounds up to whole groups: "1234567" with 3 digits has 4 too many, so 2 groups go and "1" is
    // kept. With `digit` at least 3, a cut always leaves a digit.
    const int groups = (std::max(0, wholeLength - digit) + kGroupLength - 1) / kGroupLength;
    const std::size_t kept = wholeLength - groups * kGroupLength;

    std::string result = WithCommas(text.substr(0, kept));
    if (precision > 0) {
        std::string fraction(text.substr(kept));
        std::erase(fraction, '.');
        // Cuts or pads with zeros: "234567" becomes "23" for a precision of 2, giving "1.23M".
        fraction.resize(precision, '0');
        result += '.' + fraction;
    }
    return result + Suffix(groups);
}

double RandomValue() {
    constexpr int kLowPart = 100'000'000;
    const double high = Random::Ins().Int(0, std::numeric_limits<int>::max());
    // The remainder stays below the factor, so the two draws never overlap.
    return high * kLowPart + Random::Ins().Int(0, std::numeric_limits<int>::max()) % kLowPart;
}

bool IsNumeric(std::string_view text) {
    std::string numeral(StringExt::Trim(text));
    if (numeral.starts_with('(') && numeral.ends_with(')')) {
        numeral = numeral.substr(1, numeral.size() - 2);
    } else if (numeral.starts_with('+') || numeral.starts_with('-')) {
        numeral.erase(0, 1);
    } else if (numeral.ends_with('+') || numeral.ends_with('-')) {
        numeral.pop_back();
    }
    // One sign is already gone, and from_chars would accept a second minus.
    if (numeral.starts_with(',') || numeral.starts_with('-')) return false;
    std::erase(numeral, ',');

    double value = 0;
    const char* const end = numeral.data() + numeral.size();
    const auto parsed = std::from_chars(numeral.data(), end, value);
    // Parsing must reach the end, or "12abc" would pass as 12.
    return parsed.ec == std::errc{} && parsed.ptr == end;
}

}  // namespace pelora::NumberExt
