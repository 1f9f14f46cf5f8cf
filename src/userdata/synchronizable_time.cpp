#include "userdata/synchronizable_time.h"

#include <map>

#include "cloud/functions/sync_date.h"
#include "definitions/settings/global_config.h"
#include "engine/routines/wait.h"
#include "userdata/local_data.h"

namespace pelora {
namespace {

constexpr double kCacheSeconds = 5;
constexpr double kDaysAWeek = 7;
/// The server's clock and the device's differ by a few seconds, and a push is counted from when it was made.
constexpr TimeSpan kClockSlack(std::chrono::minutes(1));

struct TimerCache : PerWorld<TimerCache> {
    std::map<int, CachedTime> cachedTimes;
    /// While set, a timer that is missing from the cache may well be known to the server.
    bool fetchFailed = false;
};

bool UsesServerTime() {
    return GlobalConfig::Ins().SyncDate();
}

DateTime Now() {
    return Calendar::Ins().Now();
}

DateTime Today() {
    return Calendar::Ins().Today();
}

}  // namespace

void CachedTime::SetTime(DateTime time) {
    time_ = time;
    lastCached_ = Now();
}

bool CachedTime::TryGet(DateTime& value) const {
    value = time_;
    return lastCached_.AddSeconds(kCacheSeconds) > Now();
}

void SynchronizableTime::Fields(FieldList& f) {
    f("id", id_);
    f("localTime", localTime_);
}

void SynchronizableTime::SetLocalTime(DateTime dateTime) {
    if (!UsesServerTime()) localTime_ = dateTime;
}

Task<> SynchronizableTime::UpdateTimeBySecond(std::string key, int seconds) {
    // Seconds pass as real time, whatever summer time does to the readings of the clock.
    return Move(Calendar::Ins().UtcNow().AddSeconds(seconds).ToLocal(), SyncDate::PushSeconds, std::move(key), seconds);
}

Task<> SynchronizableTime::UpdateTimeByDay(std::string key, int day) {
    return Move(Today().AddDays(day), SyncDate::PushDays, std::move(key), day);
}

Task<> SynchronizableTime::UpdateTimeByWeek(std::string key, int week) {
    return Move(Today().AddDays(kDaysAWeek * week), SyncDate::PushWeek, std::move(key), week);
}

Task<> SynchronizableTime::UpdateTimeByMonth(std::string key, int month) {
    return Move(Today().AddMonths(month), SyncDate::PushMonth, std::move(key), month);
}

Task<> SynchronizableTime::UpdateTime(std::string key, std::optional<PeriodConfig> period) {
    if (!period) return {};
    switch (period->type) {
        case PeriodType::Second: return UpdateTimeBySecond(std::move(key), period->duration);
        case PeriodType::Day: return UpdateTimeByDay(std::move(key), period->duration);
        case PeriodType::Week: return UpdateTimeByWeek(std::move(key), period->duration);
        case PeriodType::Month: return UpdateTimeByMonth(std::move(key), period->duration);
    }
    return {};
}

Task<> SynchronizableTime::Move(DateTime onDevice, Push onServer, std::string key, int count) {
    if (UsesServerTime()) {
        // What brought the move about reaches the device first, which a held turn of the board holds back: a quit or a
        // kill before it is stored leaves the server's timer where it was, due again at the next start.
        co_await Until([] { return !LocalData::TurnHeld(); });
        Accept(co_await onServer(std::move(key), id_, count));
    } else {
        localTime_ = onDevice;
    }
}

void SynchronizableTime::Accept(DateTime serverTime) {
    localTime_ = serverTime;
    GetOrCreateCachedTime(id_).SetTime(localTime_);
}

Task<DateTime> SynchronizableTime::GetTime(std::string key) {
    if (!UsesServerTime()) co_return localTime_;

    const TimerCache& cache = TimerCache::Ins();
    if (cache.cachedTimes.contains(id_)) {
        if (!cache.cachedTimes.at(id_).TryGet(localTime_)) Accept(co_await SyncDate::Get(std::move(key), id_));
    } else if (!cache.fetchFailed) {
        localTime_ = Today();
        GetOrCreateCachedTime(id_).SetTime(localTime_);
    }
    co_return localTime_;
}

Task<bool> SynchronizableTime::BringBack(std::string key, PeriodConfig period) {
    const DateTime now = Now();
    const auto latest = [&] {
        switch (period.type) {
            case PeriodType::Second: return Calendar::Ins().UtcNow().AddSeconds(period.duration);
            case PeriodType::Day: return now.AddDays(period.duration);
            case PeriodType::Week: return now.AddDays(kDaysAWeek * period.duration);
            case PeriodType::Month: return now.AddMonths(period.duration);
        }
        return DateTime::MaxValue();
    };
    if (localTime_ <= latest() + kClockSlack) co_return false;
    co_await UpdateTime(std::move(key), period);
    co_return true;
}

Task<> SynchronizableTime::CacheTimes(std::string key) {
    if (!UsesServerTime()) co_return;
    const auto timers = co_await SyncDate::Gets(std::move(key));
    TimerCache::Ins().fetchFailed = !timers;
    if (!timers) co_return;
    for (const auto& [id, time] : *timers) GetOrCreateCachedTime(id).SetTime(time);
}

CachedTime& SynchronizableTime::GetOrCreateCachedTime(int id) {
    return TimerCache::Ins().cachedTimes[id];
}

}  // namespace pelora
