#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pelora {

/// Text that is not JSON, or JSON that is not of the expected shape.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Whole numbers are exact over both 64-bit ranges, and an object keeps its members in the order in
/// which they were added. Asking a value for a kind that it is not throws `JsonError`.
///
///     Json reply = Json::Object({{"code", 0}, {"scores", Json::Array()}});
///     reply["scores"].Append(42);
///     int code = Json::Parse(reply.Dump()).At("code").AsInt();
class Json {
public:
    using Member = std::pair<std::string, Json>;

    /// `UInt` is only for numbers above the range of `Int`.
    enum class Kind { Null, Bool, Int, UInt, Double, Text, Array, Object };

    Json();
    Json(std::nullptr_t);
    Json(std::same_as<bool> auto value) : Json() { SetBool(value); }
    Json(std::signed_integral auto value) : Json() { SetInt(value); }
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : Json() {
        SetUInt(value);
    }
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws on malformed text and on nesting deeper than `kMaxDepth`. Of two members of one name the later wins.
    static Json Parse(std::string_view text);
    static constexpr std::size_t kMaxDepth = 64;

    /// Compact text, or indented text when `indent` is not negative.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Int || GetKind() == Kind::UInt; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Double; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    bool AsBool() const;
    /// The integer readers take any whole number that fits, 3.0 included.
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    double AsDouble() const;
    const std::string& AsText() const;

    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    /// A null value becomes an array.
    Json& Append(Json item);

    const std::vector<Member>& Members() const;
    /// Null when there is no such member, or when this is not an object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const Json& At(std::string_view key) const;
    /// Adds a null member when there is none. A null value becomes an object.
    Json& operator[](std::string_view key);
    bool Erase(std::string_view key);

    /// The number of items or members; 0 for every other kind.
    std::size_t Size() const;

    /// Numbers compare by value, and objects whatever the order of their members.
    bool operator==(const Json& other) const;

    /// Throws the error for a value that is not what its reader wanted: "expected a text, found 12".
    [[noreturn]] void Reject(std::string_view expected) const;

private:
    void SetBool(bool value);
    void SetInt(std::int64_t value);
    void SetUInt(std::uint64_t value);

    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, std::vector<Json>,
                 std::vector<Member>>
        value_;
};

}  // namespace pelora
