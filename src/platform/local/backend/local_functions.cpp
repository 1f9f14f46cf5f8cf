/*
 * Runs backend functions by name against the backend's database and gives their JSON back as text.
 * Call passes through the fault switchboard, and Run picks the handler. Pushed timers are stored
 * as absolute due times in Unix seconds, under account, key and id, and are answered as the
 * seconds left, so a device need not share the backend's clock. The arena season is worked out
 * from the calendar alone, and the token exchange stores fingerprints in place of codes and
 * tokens.
 */
#include "platform/local/backend/local_functions.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/data/calendar.h"
#include "platform/encoding/crypto.h"
#include "platform/local/faults.h"

namespace pelora {
namespace {

constexpr double kDaysInWeek = 7;
constexpr int kAccepted = 0;
constexpr int kRefused = 1;

/// A device says how long a batched push waited before its call went out, and the push counts from then. It is
/// believed for no longer than a batch can be held up, so that a clock cannot be wound back by it.
constexpr double kLongestWait = 5;

DateTime MadeAt(double age) {
    // An age of 3 gives a moment three seconds ago; 60 is cut to 5, and -10 is raised to 0, so a
    // push is never dated in the future.
    return Calendar::Ins().UtcNow().AddSeconds(-std::clamp(age, 0.0, kLongestWait));
}

DateTime Midnight(DateTime made) {
    // Converted to local time before the hours are dropped, so the day turns at local midnight and
    // not at UTC midnight.
    return made.ToLocal().Date();
}

DateTime InSeconds(DateTime made, int seconds) {
    return made.AddSeconds(seconds);
}

DateTime InDays(DateTime made, int days) {
    // A push of 1 day made at 18:00 falls due at the coming midnight, six hours later and not
    // twenty-four.
    return Midnight(made).AddDays(days);
}

DateTime InWeeks(DateTime made, int weeks) {
    // Counted from today's midnight and not from a Monday: 1 week pushed on a Wednesday is due as
    // the next Wednesday begins.
    return Midnight(made).AddDays(weeks * kDaysInWeek);
}

DateTime InMonths(DateTime made, int months) {
    return Midnight(made).AddMonths(months);
}

double SecondsUntil(double unixSeconds) {
    // Turns negative once the moment has passed; nothing here stops it at zero.
    return unixSeconds - Calendar::Ins().UtcNow().UnixSeconds();
}

Json ArenaSeason() {
    // This date is a Monday, so adding whole weeks to it lands on a Monday again.
    const DateTime firstMonday(2024, 1, 1);
    // Rounding takes out the hour that summer time adds or removes between two midnights.
    const double days = std::round((Calendar::Ins().Today() - firstMonday).TotalDays());
    // Days 0 to 6 give season 1 and day 7 gives season 2, as the cast drops the fraction. A clock
    // set before the first Monday stays in season 1.
    const int season = std::max(1, static_cast<int>(days / kDaysInWeek) + 1);
    // The end of the current season: for season 2 it is 14 days after the first Monday, which is
    // where season 3 begins.
    const DateTime next = firstMonday.AddDays(season * kDaysInWeek);
    return Json::Object({{"season", season}, {"seconds", SecondsUntil(next.UnixSeconds())}});
}

const std::string& KeyOf(const Json& payload) {
    return payload.At("key").AsText();
}

}  // namespace

Task<std::string> LocalFunctions::Call(std::string function, Json payload) {
    // The lambda copies the name and the payload because a stalled call runs it frames later, when
    // this function's parameters are gone. Timers therefore count from the moment Run is reached,
    // not from the call.
    return Faults::Ins().Serve("cloud.functions." + function, [=, this] { return Run(function, payload).Dump(); });
}

Json LocalFunctions::Run(std::string_view function, const Json& payload) {
    // Read inside the branch that needs it, so a function without an id or a count is not asked
    // for one.
    const auto number = [&](std::string_view name) { return payload.At(name).AsInt(); };
    if (function == "syncdate-pushseconds") return PushTimers(payload, InSeconds);
    if (function == "syncdate-pushdays") return PushTimers(payload, InDays);
    // The single pushes carry no age, so they count from now.
    if (function == "syncdate-pushweek") return PushTimer(payload, number("id"), InWeeks(MadeAt(0), number("week")));
    if (function == "syncdate-pushmonth") {
        return PushTimer(payload, number("id"), InMonths(MadeAt(0), number("month")));
    }
    if (function == "syncdate-get") return GetTimer(payload);
    if (function == "syncdate-gets") return GetTimers(payload);
    if (function == "syncdate-delete") return DeleteTimers(payload);
    if (function == "arena-get") return ArenaSeason();
    if (function == "apple-getRefreshToken") return ExchangeCode(payload.At("code").AsText());
    if (function == "apple-revokeToken") return Revoke(payload.At("code").AsText());
    throw ServiceError(fmt::format("There is no function {}", function));
}

Json LocalFunctions::PushTimers(const Json& payload, DueRule rule) {
    const std::vector<Json>& ids = payload.At("ids").Items();
    const std::vector<Json>& values = payload.At("values").Items();
    // A device that does not say how long its pushes waited has them counted from now.
    const Json* ages = payload.Find("ages");
    // The lists are matched by index. Checking their lengths first keeps the loop below in range,
    // and refuses a lopsided batch before anything is written.
    if (ids.size() != values.size() || (ages && ages->Items().size() != ids.size())) {
        throw ServiceError("Every timer needs one value");
    }
    Json answers = Json::Array();
    // One transaction spans the batch, so its timers are stored together or not at all.
    backend_.Transaction([&] {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Each push has its own age: two pushes of 60 seconds with ages 4 and 1 have 56 and 59
            // seconds left.
            const DateTime made = MadeAt(ages ? ages->Items()[i].AsDouble() : 0);
            answers.Append(PushTimer(payload, ids[i].AsInt(), rule(made, values[i].AsInt())));
        }
    });
    return answers;
}

Json LocalFunctions::PushTimer(const Json& payload, int id, DateTime due) {
    // Pushing an existing timer moves its due time and adds no second row, so the last of two
    // equal ids in a batch wins. The numbered ?4 lets one bound value serve both the insert and
    // the update.
    backend_.Run("INSERT INTO timers VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET due = ?4", auth_.CallerId(),
                 KeyOf(payload), id, due.UnixSeconds());
    return Json::Object({{"id", id}, {"seconds", SecondsUntil(due.UnixSeconds())}});
}

Json LocalFunctions::GetTimer(const Json& payload) {
    const auto timer = backend_.First("SELECT due FROM timers WHERE account = ? AND key = ? AND id = ?",
                                      auth_.CallerId(), KeyOf(payload), payload.At("id").AsInt());
    // A missing timer answers an object without "seconds", which keeps it apart from one that is
    // overdue and answers a negative number.
    return timer ? Json::Object({{"seconds", SecondsUntil(timer->Real(0))}}) : Json::Object();
}

Json LocalFunctions::GetTimers(const Json& payload) {
    Json timers = Json::Object();
    for (const ResultRow& timer :
         backend_.Query("SELECT id, due FROM timers WHERE account = ? AND key = ?", auth_.CallerId(), KeyOf(payload))) {
        // JSON keys are text, so timer 3 with 42.5 seconds left becomes "3": 42.5.
        timers[std::to_string(timer.Int(0))] = SecondsUntil(timer.Real(1));
    }
    return timers;
}

Json LocalFunctions::DeleteTimers(const Json& payload) {
    // The condition names no id, so every timer that the account has under this key goes.
    backend_.Run("DELETE FROM timers WHERE account = ? AND key = ?", auth_.CallerId(), KeyOf(payload));
    return Json::Object();
}

// A code is good for one exchange.
Json LocalFunctions::ExchangeCode(const std::string& code) {
    const std::string token = Crypto::RandomToken();
    // A code that was exchanged before makes the insert a no-op, which returns no row and so
    // grants nothing. An empty code is refused without touching the database.
    const bool granted =
        !code.empty() && backend_.First("INSERT OR IGNORE INTO refresh_tokens VALUES (?, ?, FALSE) RETURNING 1",
                                        Crypto::Fingerprint(code), Crypto::Fingerprint(token));
    if (!granted) return Json::Object({{"result", kRefused}});
    // The token itself is handed out here and nowhere else; the table cannot give it back, as it
    // holds its fingerprint.
    return Json::Object({{"result", kAccepted}, {"refresh_token", token}});
}

Json LocalFunctions::Revoke(const std::string& codeOrToken) {
    // One fingerprint is compared with both columns, so either the code or the token will do. A
    // second revocation matches no row because of NOT revoked, and is answered with kRefused.
    const auto revoked = backend_.First(
        "UPDATE refresh_tokens SET revoked = TRUE WHERE ? IN (code_hash, token_hash) AND NOT revoked RETURNING 1",
        Crypto::Fingerprint(codeOrToken));
    return Json::Object({{"result", revoked ? kAccepted : kRefused}});
}

}  // namespace pelora
