/*
 * Sends timer requests to the backend and turns the seconds it answers into end times. Pushes of
 * seconds and days wait in PushQueue for a short window, after which SendBatch makes one call for
 * each function and key and settles the task of each push. Weeks, months and single reads go
 * straight through CallForEnd. The clock is read before a call is sent, and EndOf counts from that
 * reading.
 */
#include "cloud/functions/sync_date.h"

#include <cmath>
#include <utility>

#include "cloud/functions/function_call.h"
#include "engine/core/world.h"
#include "engine/data/calendar.h"
#include "engine/data/fields.h"
#include "platform/cloud/cloud_functions.h"

namespace pelora::SyncDate {
namespace {

using detail::EndOf;
using detail::TraceCall;

constexpr double kBatchWindow = 0.05;
// Added to the time of the call, so the end has already passed when the caller gets it.
constexpr double kNoValue = -1;
constexpr double kAgeUnitsASecond = 1000;

struct PushRequest {
    int id;
    int value;
    /// The server counts the push from here rather than from when the batch reaches it, so that a day pushed just
    /// before midnight is still a day from that midnight.
    DateTime made;
    // Push hands out its task, and SendBatch settles it with an end or with the call's exception.
    TaskSource<DateTime> tcs;
};

/// Seconds, to the millisecond.
double AgeAt(DateTime now, DateTime made) {
    // An age of 0.01634 s is scaled to 16.34, rounded to 16 and sent as 0.016.
    return std::round((now - made).TotalSeconds() * kAgeUnitsASecond) / kAgeUnitsASecond;
}

struct RequestResponse {
    int id = 0;
    double seconds = 0;

    void Fields(FieldList& f) {
        f("id", id);
        f("seconds", seconds);
    }
};

// An unreadable answer gives an empty list, so the pushes of that batch come out as due at once
// instead of failing.
std::vector<RequestResponse> ReadResponses(const std::string& answer) {
    try {
        return FromJson<std::vector<RequestResponse>>(Json::Parse(answer), JsonForm::Wire);
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

// Takes its arguments by value, because it is still waiting for the answer after the loop that
// started it has dropped the requests.
Task<> SendBatch(std::string function, std::string key, std::vector<PushRequest> requests) {
    TraceCall(function);
    const DateTime asked = Calendar::Ins().Now();
    Json payload = Json::Object({{"key", key}});
    // The three arrays grow in step: the same index in each belongs to the same push.
    for (const PushRequest& request : requests) {
        payload["ids"].Append(request.id);
        payload["values"].Append(request.value);
        payload["ages"].Append(AgeAt(asked, request.made));
    }
    try {
        const auto responses = ReadResponses(co_await Service<CloudFunctions>().Call(function, std::move(payload)));
        for (const PushRequest& request : requests) {
            // Matched by id, not by position. If one id was pushed twice in the batch, both pushes
            // take the first response with that id.
            const auto response = std::ranges::find(responses, request.id, &RequestResponse::id);
            request.tcs.SetResult(EndOf(asked, response == responses.end() ? 0 : response->seconds));
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // One failed call fails each push it carried, since each has its own waiter.
        for (const PushRequest& request : requests) request.tcs.SetException(std::current_exception());
    }
}

/// The pushes that wait for their window to end, by function and then by key. A function keeps the place that its
/// first push gave it, so that the calls of every window go out in one order.
class PushQueue : public PerWorld<PushQueue> {
public:
    Task<DateTime> Push(const std::string& function, const std::string& key, int id, int value) {
        // The first push opens the window, and those made while sending_ is set join it without
        // starting another.
        if (!sending_) SendRequests();
        return pushRequests_[function][key].emplace_back(id, value, Calendar::Ins().Now()).tcs.GetTask();
    }

private:
    Task<> SendRequests() {
        sending_ = true;
        co_await UnscaledSeconds(kBatchWindow);
        // Cleared before the calls go out, so a push made from now on opens a window of its own.
        sending_ = false;
        for (auto kind = pushRequests_.begin(); kind != pushRequests_.end(); ++kind) {
            // Takes the waiting pushes and leaves an empty map under the function. Erasing the
            // entry instead would lose the function's place in the order.
            for (const auto& [key, requests] : std::exchange(kind.value(), {})) {
                if (!requests.empty()) SendBatch(kind->first, key, requests);
            }
        }
    }

    // Two pushes of seconds and one of days, all for the same key, make two calls: one with two
    // ids and one with a single id.
    OrderedMap<std::string, OrderedMap<std::string, std::vector<PushRequest>>> pushRequests_;
    bool sending_ = false;
};

Task<DateTime> CallForEnd(std::string function, Json payload) {
    const DateTime asked = Calendar::Ins().Now();
    const Json answer = co_await detail::CallForObject(std::move(function), std::move(payload));
    const Json* seconds = answer.Find("seconds");
    co_return EndOf(asked, seconds ? detail::AsNumber(*seconds).AsDouble() : kNoValue);
}

}  // namespace

Task<DateTime> PushSeconds(std::string key, int id, int seconds) {
    return PushQueue::Ins().Push("syncdate-pushseconds", key, id, seconds);
}

Task<DateTime> PushDays(std::string key, int id, int day) {
    return PushQueue::Ins().Push("syncdate-pushdays", key, id, day);
}

Task<DateTime> PushWeek(std::string key, int id, int week) {
    TraceCall("SyncDate - PushWeek");
    // Bypasses the queue, so no age is sent along.
    return CallForEnd("syncdate-pushweek", Json::Object({{"key", key}, {"id", id}, {"week", week}}));
}

Task<DateTime> PushMonth(std::string key, int id, int month) {
    TraceCall("SyncDate - PushMonth");
    return CallForEnd("syncdate-pushmonth", Json::Object({{"key", key}, {"id", id}, {"month", month}}));
}

Task<DateTime> Get(std::string key, int id) {
    TraceCall("SyncDate - Get");
    return CallForEnd("syncdate-get", Json::Object({{"key", key}, {"id", id}}));
}

Task<std::optional<std::map<int, DateTime>>> Gets(std::string key) {
    TraceCall("SyncDate - Gets");
    try {
        const DateTime asked = Calendar::Ins().Now();
        const Json answer = co_await detail::CallForObject("syncdate-gets", Json::Object({{"key", key}}));
        std::map<int, DateTime> ends;
        // The names of the answer's fields are the ids: {"3": 60} means that timer 3 ends 60
        // seconds after the call was made.
        for (const auto& [id, seconds] : FromJson<std::map<int, double>>(answer, JsonForm::Wire)) {
            ends.emplace(id, EndOf(asked, seconds));
        }
        co_return ends;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        co_return std::nullopt;
    }
}

Task<> Delete(std::string key) {
    TraceCall("SyncDate - Delete");
    // The answer's text is ignored; only an exception tells the caller that the deletion failed.
    co_await Service<CloudFunctions>().Call("syncdate-delete", Json::Object({{"key", key}}));
}

}  // namespace pelora::SyncDate
