#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace pelora {

/// An enumeration whose names are listed beside it, written as in its own body (with `friend` inside a class):
///
///     enum class Kind { None = -1, Item, Feature };
///     constexpr std::string_view EnumNames(Kind) { return "None = -1, Item, Feature"; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumNames(value) } -> std::convertible_to<std::string_view>;
};

namespace detail {
std::optional<std::string_view> FindEnumName(std::string_view names, int value);
std::optional<int> FindEnumValue(std::string_view names, std::string_view name);
}  // namespace detail

/// The name of the value, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto name = detail::FindEnumName(EnumNames(value), static_cast<int>(value));
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

/// The value of exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = detail::FindEnumValue(EnumNames(E{}), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace pelora
