/*
 * Posts tracking events as forms to the server under `url_`, each with the default fields merged
 * in. `Init` loads the day's totals and sets the default fields before it starts the opening post,
 * whose reply supplies the user id for later forms. `OnApplicationQuit` adds the current run to
 * the totals, stores them and posts the average.
 */
#include "analytics/vendors/pelora_vendor.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "analytics/tracking_constants.h"
#include "definitions/settings/global_config.h"
#include "engine/core/math.h"
#include "engine/data/calendar.h"
#include "engine/data/fields.h"
#include "foundation/net/rest_api.h"
#include "platform/app_info.h"
#include "platform/preferences.h"

namespace pelora::tracking {
namespace {

constexpr char kOpenApp[] = "openApp/";
constexpr char kUserLogin[] = "userLogin/";
constexpr char kCloseApp[] = "closeApp/";
constexpr char kAdEvent[] = "adEvent";

constexpr char kUserField[] = "userID";

constexpr std::string_view kUserIdKey = "trackingUserId";
constexpr std::string_view kDateKey = "trackingDate";
constexpr std::string_view kSessionTimeKey = "trackingLastSessionTime";
constexpr std::string_view kPlayCountKey = "trackingPlayInDateCount";

constexpr std::string_view kNoFillSuffix = "_no_fill";

/// The server's name for each kind of ad, by the event that says one was shown.
constexpr std::pair<std::string_view, const char*> kAdTypes[] = {
    {TrackingConstants::kNative, "native"},
    {TrackingConstants::kBanner, "banner"},
    {TrackingConstants::kInterstitial, "intersial"},
    {TrackingConstants::kRewardAds, "reward"},
};

struct OpenAddReturn {
    std::string message;
    std::string userID;

    void Fields(FieldList& f) {
        f("message", message);
        f("userID", userID);
    }
};

// A shown ad keeps its name, an unfilled one carries `_no_fill` after it. So `kBanner` gives type
// "banner" with status "show", and `kBanner` with the suffix gives "banner" with "nofill". The ad
// event's own contents are dropped. An event that matches no ad type comes back unchanged, suffix
// included.
TrackingEvent ConvertToAdsEvent(const TrackingEvent& event) {
    std::string_view name = event.Name();
    const bool noFill = name.ends_with(kNoFillSuffix);
    if (noFill) name.remove_suffix(kNoFillSuffix.size());
    for (const auto& [shown, adType] : kAdTypes) {
        if (name != shown) continue;
        return TrackingEvent::Create(kAdEvent, {{"adType", adType}, {"adStatus", noFill ? "nofill" : "show"}});
    }
    return event;
}

/// The event's own parameters, then the default fields that it does not carry.
FormFields CreateParams(TrackingParameters custom, const TrackingParameters& defaults) {
    // This must come before the insert, which leaves existing keys alone: an absent parameter
    // would otherwise keep out the default of the same name.
    EraseIf(custom, [](const auto& parameter) { return parameter.second.Absent(); });
    custom.insert(defaults.begin(), defaults.end());
    RequestPairs pairs;
    for (const auto& [name, value] : custom) {
        const bool* flag = std::get_if<bool>(&value.Get());
        // A flag goes as a JSON boolean, every other value, numbers included, as text.
        pairs.emplace_back(name, flag ? Json(*flag) : Json(value.ToString()));
    }
    return WebRequestBuilder::BuilForm(pairs);
}

/// A local time as the 100 ns ticks since year 1.
std::int64_t DateCode(DateTime time) {
    return (time - DateTime::MinValue()).Length().count();
}

/// A text that is no date code is some other day.
bool IsToday(std::string_view dateCode) {
    std::int64_t code = 0;
    const auto [end, error] = std::from_chars(dateCode.begin(), dateCode.end(), code);
    const DateTime today = Calendar::Ins().Today();
    // Parsing must use up the whole text, so "12x" is refused. The range takes in the code of
    // today's start and leaves out that of tomorrow's.
    return error == std::errc() && end == dateCode.end() && code >= DateCode(today) &&
           code < DateCode(today.AddDays(1));
}

void StoreUserId(const std::string& userId) {
    Service<Preferences>().SetString(kUserIdKey, userId);
    Service<Preferences>().Save();
}

}  // namespace

PeloraVendor::PeloraVendor() : url_(GlobalConfig::Ins().trackingServer + "/tracking/") {}

void PeloraVendor::Init() {
    initTimePoint_ = Time::Now();
    LoadToday();
    defaultParams_["gameId"] = GlobalConfig::Ins().gameId;
    // "0" stands in until an id has been stored. `SendAppOpen` builds its form from these fields,
    // so they are set before it is called.
    defaultParams_[kUserField] = Service<Preferences>().GetString(kUserIdKey, "0");
    SendAppOpen();
}

void PeloraVendor::LoadToday() {
    Preferences& preferences = Service<Preferences>();
    // The fallback "9999" does parse, but as 9999 ticks it lies less than a millisecond after the
    // start of year 1, so it is not today and a first run starts a new day.
    if (IsToday(preferences.GetString(kDateKey, "9999"))) {
        lastSessionTime_ = preferences.GetFloat(kSessionTimeKey);
        playInDateCount_ = preferences.GetInt(kPlayCountKey);
        return;
    }
    // The date is written only here, not at the quit, so a run that passes midnight counts towards
    // the day it began. The totals still hold their initial zeros, and `StoreToday` writes those
    // over the earlier day's and saves the date with them.
    preferences.SetString(kDateKey, std::to_string(DateCode(Calendar::Ins().Now())));
    StoreToday();
}

void PeloraVendor::StoreToday() const {
    Preferences& preferences = Service<Preferences>();
    preferences.SetFloat(kSessionTimeKey, lastSessionTime_);
    preferences.SetInt(kPlayCountKey, playInDateCount_);
    preferences.Save();
}

Task<> PeloraVendor::SendAppOpen() {
    const AppInfo& app = Service<AppInfo>();
    FormFields form = CreateParams({{"appVersion", app.version}, {"osVersion", app.platform}}, defaultParams_);
    try {
        std::string userId = (co_await RestAPI::POST<OpenAddReturn>(GetRequestUrl(kOpenApp), std::move(form))).userID;
        // Quote marks are taken out before the check, so a reply of two bare quotes counts as
        // empty too. The throw ends in the handler below, and the id used so far stays in force.
        std::erase(userId, '"');
        if (userId.empty()) throw JsonError("The tracking server's reply names no user");
        StoreUserId(userId);
        defaultParams_[kUserField] = userId;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

// Takes its arguments by value because the coroutine can outlive its caller: `OnEvent` does not
// wait for it, and its local `sent` is gone once it returns.
Task<> PeloraVendor::Post(std::string name, TrackingParameters custom) {
    try {
        co_await RestAPI::POST(GetRequestUrl(name), CreateParams(std::move(custom), defaultParams_));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void PeloraVendor::OnEvent(const TrackingEvent& event) {
    const TrackingEvent sent = ConvertToAdsEvent(event);
    Post(sent.Name(), sent.contents);
}

void PeloraVendor::OnUserLogin(const std::string& authId) {
    if (authId.empty()) return;
    StoreUserId(authId);
    // The form still carries the old id, by which the server joins the two.
    Post(kUserLogin, {{"authId", authId}});
    defaultParams_[kUserField] = authId;
}

void PeloraVendor::OnApplicationQuit() {
    // Despite its name, `lastSessionTime_` is a running sum. With 300 stored over 2 runs and 120
    // for this one, it becomes 420 over 3 runs, and 140 is posted.
    lastSessionTime_ += static_cast<float>(Time::Now() - initTimePoint_);
    playInDateCount_ = RoundToInt(playInDateCount_ + 1.0);
    // Stored before the post, so the totals do not depend on the server's answer.
    StoreToday();
    // The lower bound of 1 keeps the divisor above zero even if the stored count was negative.
    Post(kCloseApp, {{"avgSession", RoundToInt(lastSessionTime_ / std::max(1, playInDateCount_))}});
}

}  // namespace pelora::tracking
