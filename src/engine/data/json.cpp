/*
 * Holds a JSON value in one variant and checks its kind at each typed read. GetKind casts the
 * variant's index, so the order of the alternatives must match that of Kind. A reader that finds
 * another kind calls Reject, which throws, so nothing after a failed check runs. Members sit in a
 * vector and are found by linear search; new keys are added through operator[], which keeps them
 * unique, and the equality test relies on that.
 */
#include "engine/data/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace pelora {
namespace {

// Powers of two are exact as doubles. The largest 64-bit integers are not and would round up to
// these very values, so these serve as excluded upper ends.
constexpr double kTwoToThe63 = 0x1p63;
constexpr double kTwoToThe64 = 0x1p64;

/// The double that prints as the float does: 0.8, where widening would give 0.800000011920929.
double WidenAsPrinted(float value) {
    const std::string text = fmt::format("{}", value);
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

// False for a null pointer, so callers can pass the result of get_if unchecked. NaN fails the
// comparisons, and infinity the range.
bool IsWholeWithin(const double* number, double low, double end) {
    return number && *number >= low && *number < end && std::trunc(*number) == *number;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(float value) : value_(WidenAsPrinted(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The parameter is already a separate value when the old content is dropped, so a value can be
// assigned one of its own members.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.value_ = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.value_ = std::vector<Member>();
    // With a repeated key the later value wins, but in the first one's place.
    for (const auto& [key, value] : members) object[key] = value;
    return object;
}

void Json::SetBool(bool value) {
    value_ = value;
}

void Json::SetInt(std::int64_t value) {
    value_ = value;
}

void Json::SetUInt(std::uint64_t value) {
    // Keeps one form per number: 5 is stored signed, and only 2^63 and above stay unsigned.
    // Equality counts on this.
    if (std::in_range<std::int64_t>(value)) return SetInt(static_cast<std::int64_t>(value));
    value_ = value;
}

void Json::Reject(std::string_view expected) const {
    // A text is never quoted here: it may be a key or a token, and errors get logged.
    const std::string found = IsText() ? "a text" : IsArray() ? "a list" : IsObject() ? "an object" : Dump();
    throw JsonError(fmt::format("expected {}, found {}", expected, found));
}

bool Json::AsBool() const {
    if (!IsBool()) Reject("true or false");
    return std::get<bool>(value_);
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) Reject("a whole number of 32 bits");
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    if (const auto* number = std::get_if<std::int64_t>(&value_)) return *number;
    const auto* real = std::get_if<double>(&value_);
    // The pointer is null for an unsigned value too, which is rightly rejected, being above the
    // signed range. 3.0 gives 3, while 3.5 is rejected.
    if (!IsWholeWithin(real, -kTwoToThe63, kTwoToThe63)) Reject("a whole number");
    return static_cast<std::int64_t>(*real);
}

std::uint64_t Json::AsUInt64() const {
    if (const auto* number = std::get_if<std::uint64_t>(&value_)) return *number;
    if (const auto* number = std::get_if<std::int64_t>(&value_); number && *number >= 0) return *number;
    const auto* real = std::get_if<double>(&value_);
    if (!IsWholeWithin(real, 0, kTwoToThe64)) Reject("a whole number that is not negative");
    return static_cast<std::uint64_t>(*real);
}

double Json::AsDouble() const {
    switch (GetKind()) {
        case Kind::Int: return static_cast<double>(std::get<std::int64_t>(value_));
        case Kind::UInt: return static_cast<double>(std::get<std::uint64_t>(value_));
        case Kind::Double: return std::get<double>(value_);
        default: Reject("a number");
    }
}

const std::string& Json::AsText() const {
    if (!IsText()) Reject("a text");
    return std::get<std::string>(value_);
}

const std::vector<Json>& Json::Items() const {
    if (!IsArray()) Reject("a list");
    return std::get<std::vector<Json>>(value_);
}

std::vector<Json>& Json::Items() {
    return const_cast<std::vector<Json>&>(std::as_const(*this).Items());
}

Json& Json::Append(Json item) {
    if (IsNull()) *this = Array();
    return Items().emplace_back(std::move(item));
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsObject()) Reject("an object");
    return std::get<std::vector<Member>>(value_);
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, value] : Members()) {
        if (name == key) return &value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const {
    if (!IsObject()) Reject("an object");
    if (const Json* member = Find(key)) return *member;
    throw JsonError(fmt::format("the member \"{}\" is missing", key));
}

Json& Json::operator[](std::string_view key) {
    if (IsNull()) *this = Object();
    if (!IsObject()) Reject("an object");
    if (Json* member = Find(key)) return *member;
    // The new member goes to the end. The vector may reallocate, so references and pointers to
    // members obtained earlier may not outlive this.
    return std::get<std::vector<Member>>(value_).emplace_back(std::string(key), Json()).second;
}

bool Json::Erase(std::string_view key) {
    auto* members = std::get_if<std::vector<Member>>(&value_);
    return members && std::erase_if(*members, [&](const Member& member) { return member.first == key; }) > 0;
}

std::size_t Json::Size() const {
    return IsArray() ? Items().size() : IsObject() ? Members().size() : 0;
}

bool Json::operator==(const Json& other) const {
    if (IsObject() && other.IsObject()) {
        // Equal sizes and unique keys make one direction enough: once every member here has its
        // counterpart, the other object has none left over.
        return Size() == other.Size() && std::ranges::all_of(Members(), [&](const Member& member) {
                   const Json* counterpart = other.Find(member.first);
                   return counterpart && *counterpart == member.second;
               });
    }
    // An integer and a double compare as doubles, so 3 equals 3.0. Signed against unsigned goes to
    // the variant, where different alternatives are unequal, which is right because their stored
    // ranges do not overlap.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return value_ == other.value_;
}

}  // namespace pelora
