/*
 * Gives the function clients their common steps: calling and parsing, reading numbers, and turning
 * remaining seconds into an end time.
 */
#include "cloud/functions/function_call.h"

#include <cmath>

#include "foundation/foundation_settings.h"
#include "platform/cloud/cloud_functions.h"

namespace pelora::detail {

void TraceCall(std::string_view line) {
    if (FoundationSettings::Ins().VerboseLog()) Log::Info("{}", line);
}

Task<Json> CallForObject(std::string function, Json payload) {
    Json answer = Json::Parse(co_await Service<CloudFunctions>().Call(std::move(function), std::move(payload)));
    if (!answer.IsObject()) answer.Reject("an object");
    co_return answer;
}

Json AsNumber(const Json& value) {
    // The text "12" becomes the number 12. Other kinds pass through unchecked, for the caller's
    // conversion to judge.
    return value.IsText() ? Json::Parse(value.AsText()) : value;
}

DateTime EndOf(DateTime asked, double seconds) {
    if (!std::isfinite(seconds)) return asked.AddSeconds(seconds);
    // Asked at 1000.25 with 59.75 seconds left, the end is 1060.
    return DateTime::FromUnixSeconds(asked.UnixSeconds() + seconds).ToLocal();
}

}  // namespace pelora::detail
