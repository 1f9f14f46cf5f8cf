#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/ordered_map.h"
#include "platform/http.h"

namespace pelora {

/// Names and values in order: `{{"id", 5}, {"name", "Ann"}}`. A record travels as `ToJson(record, JsonForm::Wire)`.
using RequestPairs = std::vector<std::pair<std::string, Json>>;

/// Builds what goes out to a web service. A null value cannot be sent: it is logged, and the whole form comes out
/// empty.
namespace WebRequestBuilder {

/// The address, "?" and the escaped pairs.
std::string ParseQueries(std::string_view url, const RequestPairs& queries = {});

HttpRequest Get(std::string_view url, const RequestPairs& queries = {});
HttpRequest Post(std::string_view url, FormFields form, const RequestPairs& queries = {});

/// A text as it is, anything else as compact JSON; nothing for null.
std::optional<std::string> TrySerialize(const Json& value);

FormFields BuilForm(const RequestPairs& data);

namespace detail {
FormFields FormOfMap(const OrderedMap<std::string, Json>& dict);
}

/// A map is not logged. This is a template so that a braced list always means pairs.
FormFields BuilForm(const std::same_as<OrderedMap<std::string, Json>> auto& dict) {
    return detail::FormOfMap(dict);
}

/// A JSON object in which every value is a text.
std::string ToJsonString(const RequestPairs& datas);

/// The fields "data", which is the encrypted `ToJsonString` of the pairs, and "enc".
FormFields BuilFormWithEncryptByKey(std::string_view xxteakey, const RequestPairs& datas);

/// The same under a shared key, which is empty until it is assigned.
FormFields BuilFormWithEncrypt(const RequestPairs& datas);
std::string& XxteaKey();

}  // namespace WebRequestBuilder
}  // namespace pelora
