#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/data/fields.h"

namespace pelora {

/// A stat or an attribute was read as a kind that it is not.
class InvalidCast : public std::runtime_error {
public:
    InvalidCast(std::string_view holder, std::string_view wanted, std::string_view held);
};

enum class StatValueType : std::int32_t { Int, Float };
constexpr std::string_view EnumNames(StatValueType) {
    return "Int, Float";
}

/// A 32-bit integer or a float that knows which it is. The casts insist on the kind and throw `InvalidCast`; the
/// `As` readers convert. An integer never equals a float, and the two cannot be added.
class StatValue {
public:
    constexpr StatValue() = default;
    constexpr StatValue(int value) : slot_(value) {}
    constexpr StatValue(float value) : type_(StatValueType::Float), slot_(std::bit_cast<int>(value)) {}

    StatValueType Type() const { return type_; }

    explicit operator int() const;
    explicit operator float() const;
    /// A float is cut towards zero, and saturates.
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;

    /// Both saturate.
    friend StatValue operator+(StatValue a, StatValue b) { return a.Plus(b, 1); }
    friend StatValue operator-(StatValue a, StatValue b) { return a.Plus(b, -1); }
    friend bool operator==(StatValue a, StatValue b) { return a.Equals(b); }

    bool Equals(StatValue other) const;
    int GetHashCode() const { return slot_; }
    std::string ToString() const;

    /// The kind as a number and the 32 bits of the value.
    Json ToDictionary() const;
    void FillFromDictionary(const Json& map);

    void Fields(FieldList& f);

private:
    float FloatSlot() const { return std::bit_cast<float>(slot_); }
    StatValue Plus(StatValue other, int sign) const;
    [[noreturn]] void Refuse(std::string_view wanted) const;

    StatValueType type_ = StatValueType::Int;
    int slot_ = 0;
};

/// A double cut towards zero. It saturates at the limits of int, and not-a-number gives 0.
int TruncateToInt(double value);

/// One stat in the player's data. Only the value is saved: each load takes the rest from the definition.
struct StatData {
    int id = 0;
    std::string name;
    bool sync = false;
    StatValue value;

    StatData() = default;
    explicit StatData(StatValue value) : value(value) {}
    void Fields(FieldList& f);
};

/// The same for a stat that is defined as `safe`, which is always an integer.
struct SafeStatData {
    int id = 0;
    std::string name;
    bool sync = false;
    int value = 0;

    SafeStatData() = default;
    explicit SafeStatData(StatValue value) : value(static_cast<int>(value)) {}
    void Fields(FieldList& f);
};

}  // namespace pelora
