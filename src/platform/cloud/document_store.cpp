/*
 * Applies one field update to a JSON document: the path is walked name by name, then the value
 * there is replaced or added to.
 */
#include "platform/cloud/document_store.h"

#include <cstdint>

#include <fmt/format.h>

#include "platform/service_error.h"

namespace pelora {
namespace {

Json Sum(const Json& number, const Json& change) {
    if (!change.IsNumber()) throw ServiceError(fmt::format("An increment of {} is no number", change.Dump()));
    if (!number.IsNumber()) return change;
    std::int64_t whole = 0;
    // A sum that overflows 64 bits, such as the largest integer plus 1, falls through to the
    // double below.
    if (number.GetKind() == Json::Kind::Int && change.GetKind() == Json::Kind::Int &&
        !__builtin_add_overflow(number.AsInt64(), change.AsInt64(), &whole)) {
        return whole;
    }
    return number.AsDouble() + change.AsDouble();
}

}  // namespace

void FieldUpdate::ApplyTo(Json& fields) const {
    Json* place = &fields;
    // For "Shops.3.LayerId" start goes 0, 6, 8, 16 and ends past the length of 15. The <= lets an
    // empty path or a trailing dot yield an empty name, which is refused.
    for (std::size_t start = 0; start <= path.size();) {
        const std::string name = path.substr(start, path.find('.', start) - start);
        if (name.empty()) throw ServiceError(fmt::format("\"{}\" names no field", path));
        if (!place->IsObject()) *place = Json::Object();
        place = &(*place)[name];
        start += name.size() + 1;
    }
    *place = increment ? Sum(*place, value) : value;
}

}  // namespace pelora
