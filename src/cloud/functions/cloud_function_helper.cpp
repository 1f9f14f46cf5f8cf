/*
 * Sends an authorization code to one of two backend functions and reduces the answer to a plain
 * value. Both go through CallForObject and Succeeded, and both turn exceptions into their failure
 * value.
 */
#include "cloud/functions/cloud_function_helper.h"

#include "cloud/functions/function_call.h"
#include "engine/core/log.h"

namespace pelora::CloudFunctionHelper {
namespace {

bool Succeeded(const Json& answer) {
    // Only a "result" of 0 is a success; a missing one counts as a failure.
    const Json* result = answer.Find("result");
    return result && *result == Json(0);
}

}  // namespace

Task<std::string> GetRefreshToken(std::string authorizationCode) {
    try {
        const Json answer =
            co_await detail::CallForObject("apple-getRefreshToken", Json::Object({{"code", authorizationCode}}));
        co_return Succeeded(answer) ? answer.At("refresh_token").AsText() : "";
    } catch (const std::exception&) {
        // Callers cannot tell a refusal from a failed call, and no log entry is made.
        co_return "";
    }
}

Task<bool> RevokeToken(std::string authorizationCode) {
    try {
        co_return Succeeded(
            co_await detail::CallForObject("apple-revokeToken", Json::Object({{"code", authorizationCode}})));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        co_return false;
    }
}

}  // namespace pelora::CloudFunctionHelper
