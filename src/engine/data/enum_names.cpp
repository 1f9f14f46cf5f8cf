/*
 * Looks up names and values in a text written like the body of an enum, such as "None = -1, Item,
 * Feature". Both lookups share one walk that numbers the entries as C++ does and stops at the
 * first match, so of two names with the same value the earlier is found.
 */
#include "engine/data/enum_names.h"

#include <algorithm>
#include <charconv>

namespace pelora::detail {
namespace {

struct Enumerator {
    std::string_view name;
    // One below zero, so that the first entry without a number becomes 0.
    int value = -1;
};

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // For a blank text the search gives npos, and npos + 1 wraps to 0, which yields an empty view.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::optional<Enumerator> FindEnumerator(std::string_view names, auto matches) {
    Enumerator current;
    while (!names.empty()) {
        const std::string_view entry = names.substr(0, names.find(','));
        names.remove_prefix(std::min(entry.size() + 1, names.size()));

        const std::size_t equals = entry.find('=');
        // Counts on from the previous entry: after "None = -1", Item is 0 and Feature is 1.
        current = {Trimmed(entry.substr(0, equals)), current.value + 1};
        if (equals != std::string_view::npos) {
            const std::string_view number = Trimmed(entry.substr(equals + 1));
            std::from_chars(number.data(), number.data() + number.size(), current.value);
        }
        if (matches(current)) return current;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> FindEnumName(std::string_view names, int value) {
    const auto found = FindEnumerator(names, [&](const Enumerator& each) { return each.value == value; });
    return found ? std::optional(found->name) : std::nullopt;
}

std::optional<int> FindEnumValue(std::string_view names, std::string_view name) {
    const auto found = FindEnumerator(names, [&](const Enumerator& each) { return each.name == name; });
    return found ? std::optional(found->value) : std::nullopt;
}

}  // namespace pelora::detail
