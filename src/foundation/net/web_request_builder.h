#pragma once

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

/// The address, "?" and the pairs. Only what would break a pair is escaped, so ":" and "," stay readable.
std::string ParseQueries(std::string_view url, const RequestPairs& queries = {});

HttpRequest Get(std::string_view url, const RequestPairs& queries = {});
HttpRequest Post(std::string_view url, FormFields form, const RequestPairs& queries = {});

/// A text as it is, anything else as compact JSON; nothing for null.
std::optional<std::string> TrySerialize(const Json& value);

FormFields BuilForm(const RequestPairs& data);
FormFields BuilFormOfMap(const OrderedMap<std::string, Json>& dict);

/// A JSON object in which every value is a text.
std::string ToJsonString(const RequestPairs& datas);

/// The fields "data", which is the encrypted `ToJsonString` of the pairs, and "enc".
FormFields BuilFormWithEncryptByKey(std::string_view xxteakey, const RequestPairs& datas);

/// The same under a shared key, which is empty until it is assigned.
FormFields BuilFormWithEncrypt(const RequestPairs& datas);
std::string& XxteaKey();

}  // namespace WebRequestBuilder
}  // namespace pelora
