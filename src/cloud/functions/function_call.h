#pragma once

#include <string>
#include <string_view>

#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/routines/task.h"

/// What the clients of the backend's functions share.
namespace pelora::detail {

/// Notes a call in the log of a verbose profile.
void TraceCall(std::string_view line);

/// Calls a function whose answer must be a JSON object.
Task<Json> CallForObject(std::string function, Json payload);

/// A number of an answer, which a server may also have written as a text.
Json AsNumber(const Json& value);

/// When something ends that the server, called at `asked`, said was `seconds` away. The sum is made in Unix
/// seconds, as the server makes its difference, so that an end on a whole second comes out exactly.
DateTime EndOf(DateTime asked, double seconds);

}  // namespace pelora::detail
