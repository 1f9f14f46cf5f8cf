#pragma once

#include <string>
#include <string_view>

#include "engine/data/fields.h"
#include "engine/data/json.h"

/// JSON as nested objects, lists, texts, numbers and flags.
namespace pelora::JsonHelper {

/// Null for the empty text; throws `JsonError` for one that is not JSON.
inline Json Deserialize(std::string_view json) {
    return json.empty() ? Json() : Json::Parse(json);
}

inline std::string Serialize(const Json& value) {
    return value.Dump();
}

}  // namespace pelora::JsonHelper

/// Records as the compact JSON text of web messages.
namespace pelora::SerializeHelper {

template <class T>
std::string Serialize(const T& instance) {
    return ToJson(instance, JsonForm::Wire).Dump();
}

/// Fields that the text lacks keep their defaults, and members that the record lacks are passed over.
template <class T>
T Deserialize(std::string_view json) {
    return FromJson<T>(Json::Parse(json), JsonForm::Wire);
}

}  // namespace pelora::SerializeHelper
