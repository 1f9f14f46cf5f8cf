/*
 * Reads a command line word by word, by shortening a view of the unread text. `Peek` finds the
 * next word without moving on, `Word` takes it, and the number readers pass what `Word` took to
 * `Require`. The view owns no text, so the line must outlive the reader.
 */
#include "driver/arguments.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace pelora {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // On blanks alone the search gives `npos`, so everything goes; the second search gives `npos`
    // too, and adding 1 wraps it to length 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class T>
std::optional<T> Parse(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12x" fails, as does "1.5" read as an int. "inf" and "nan"
    // parse as doubles and are refused here.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
T Require(const std::string& word, std::string_view kind) {
    const std::optional<T> value = Parse<T>(word);
    if (!value) throw std::invalid_argument(fmt::format("expected {}, found '{}'", kind, word));
    return *value;
}

}  // namespace

std::string_view Arguments::Peek() const {
    const std::string_view text = Trimmed(rest_);
    return text.substr(0, text.find_first_of(kBlanks));
}

bool Arguments::NextIsNumber() const {
    return Parse<double>(Peek()).has_value();
}

std::string Arguments::Word() {
    const std::string_view word = Peek();
    if (word.empty()) throw std::invalid_argument("an argument is missing");
    rest_ = Trimmed(rest_).substr(word.size());
    return std::string(word);
}

double Arguments::Number() {
    return Require<double>(Word(), "a number");
}
int Arguments::Int() {
    return Require<int>(Word(), "a whole number");
}

std::string Arguments::Rest() {
    return std::string(Trimmed(std::exchange(rest_, {})));
}

void Arguments::End() const {
    if (!Empty()) throw std::invalid_argument(fmt::format("unexpected '{}'", Peek()));
}

}  // namespace pelora
