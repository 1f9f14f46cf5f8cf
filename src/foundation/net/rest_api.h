#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/routines/task.h"
#include "foundation/helpers/json_helper.h"
#include "foundation/net/web_request_builder.h"

/// The client of the game's web services. A request that is answered with an error status, or not answered in full,
/// fails with a `ServiceError` "HTTP ERROR <what went wrong> <address>" whose code is the status, or 0.
///
///     Scores scores = co_await RestAPI::GET<Scores>(url, {{"id", 5}});
namespace pelora::RestAPI {

using SerializeHelper::Deserialize;
using SerializeHelper::Serialize;

/// Seconds until a request is given up; 0, the default, waits for as long as it takes.
int& TimeOut();

Task<std::string> GET(const std::string& requestUrl, const RequestPairs& queries = {});
Task<std::string> POST(const std::string& requestUrl, FormFields form);

namespace detail {
template <class T>
Task<T> Decode(Task<std::string> reply) {
    co_return Deserialize<T>(co_await reply);
}
}  // namespace detail

/// The typed requests also fail, with `JsonError`, on a reply that is not JSON.
template <class T>
Task<T> GET(const std::string& requestUrl, const RequestPairs& queries = {}) {
    return detail::Decode<T>(GET(requestUrl, queries));
}

template <class T>
Task<T> POST(const std::string& requestUrl, std::same_as<FormFields> auto form) {
    return detail::Decode<T>(POST(requestUrl, std::move(form)));
}

template <class T>
Task<T> POST(const std::string& requestUrl, const RequestPairs& data) {
    return POST<T>(requestUrl, WebRequestBuilder::BuilForm(data));
}

/// Both write only while the settings ask for requests to be logged.
void LogRequest(std::string_view method, std::string_view uri);
void LogResponse(std::string_view method, std::string_view uri, std::string_view response);

/// The address from its last "/" on.
std::string_view ShortifyURI(std::string_view uri);

}  // namespace pelora::RestAPI
