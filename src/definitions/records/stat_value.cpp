/*
 * Keeps an integer or a float in one 32-bit slot and converts between the two on request. `type_`
 * decides how `slot_` is read: as the integer itself or as the bits of a float. Strict casts,
 * which arithmetic also relies on, end in `Refuse` on a mismatch, and results computed in double
 * are narrowed through `Saturate`. Saving writes the kind and the raw slot.
 */
#include "definitions/records/stat_value.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace pelora {
namespace {

template <class Number>
Number Saturate(double value) {
    using Limits = std::numeric_limits<Number>;
    // Clamping has to come before the cast, since casting an out-of-range double to int is
    // undefined. For int, 2147483648.0 becomes 2147483647.
    return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

}  // namespace

InvalidCast::InvalidCast(std::string_view holder, std::string_view wanted, std::string_view held)
    : std::runtime_error(
          fmt::format("Cannot cast this {} instance into {}, because it contains a {} value.", holder, wanted, held)) {}

int TruncateToInt(double value) {
    // Not-a-number would slip through the clamp, because every ordering comparison with it is
    // false, so it is caught first.
    return std::isnan(value) ? 0 : Saturate<int>(value);
}

void StatValue::Refuse(std::string_view wanted) const {
    throw InvalidCast("StatValue", wanted, EnumName(type_));
}

StatValue::operator int() const {
    if (type_ != StatValueType::Int) Refuse("an integer");
    return slot_;
}

StatValue::operator float() const {
    if (type_ != StatValueType::Float) Refuse("a float");
    return FloatSlot();
}

int StatValue::AsInt() const {
    if (type_ == StatValueType::Float) return TruncateToInt(FloatSlot());
    if (type_ != StatValueType::Int) Refuse("a integer");
    return slot_;
}

float StatValue::AsFloat() const {
    return type_ == StatValueType::Int ? static_cast<float>(slot_) : static_cast<float>(*this);
}

double StatValue::AsDouble() const {
    if (type_ == StatValueType::Float) return FloatSlot();
    if (type_ != StatValueType::Int) Refuse("a double");
    return slot_;
}

StatValue StatValue::Plus(StatValue other, int sign) const {
    // A double holds every sum of two ints exactly.
    const double factor = sign;
    // The cast of `other` throws when it is not a float, which is what keeps the kinds from
    // mixing.
    if (type_ == StatValueType::Float) return Saturate<float>(FloatSlot() + factor * static_cast<float>(other));
    // 2147483647 plus 1 is 2147483648 in double, then saturates back to 2147483647.
    return Saturate<int>(static_cast<int>(*this) + factor * static_cast<int>(other));
}

bool StatValue::Equals(StatValue other) const {
    if (type_ != other.type_) return false;
    if (type_ == StatValueType::Float) return FloatSlot() == other.FloatSlot();
    return type_ == StatValueType::Int && slot_ == other.slot_;
}

std::string StatValue::ToString() const {
    if (type_ == StatValueType::Float) return fmt::format("{}", FloatSlot());
    return type_ == StatValueType::Int ? std::to_string(slot_) : "";
}

Json StatValue::ToDictionary() const {
    return Json::Object({{"m_Type", static_cast<int>(type_)}, {"m_IntValue", slot_}});
}

// Resetting first means that a missing key leaves the default, an integer kind or a zero slot, and
// not the old content.
void StatValue::FillFromDictionary(const Json& map) {
    *this = {};
    if (const Json* type = map.Find("m_Type")) type_ = static_cast<StatValueType>(static_cast<int>(type->AsInt64()));
    if (const Json* slot = map.Find("m_IntValue")) slot_ = slot->AsInt();
}

void StatValue::Fields(FieldList& f) {
    f("m_Type", type_);
    f("m_IntValue", slot_);
    if (!f.Loading() || f.Form() != JsonForm::Content) return;

    // Content is written by hand, and nobody writes a float as its bit pattern.
    std::optional<float> written;
    f("m_FloatValue", written);
    // Assigning a float replaces both kind and slot, so `m_FloatValue` wins over the two fields
    // read before it.
    if (written) *this = *written;
}

void StatData::Fields(FieldList& f) {
    f("value", value);
}

void SafeStatData::Fields(FieldList& f) {
    f("value", value);
}

}  // namespace pelora
