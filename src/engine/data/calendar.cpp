#include "engine/data/calendar.h"

#include <ctime>
#include <utility>

#include "engine/core/time.h"

namespace pelora {
namespace {

/// Frames are late now and then, and a device's clock is set right by a second or two.
constexpr TimeSpan kLongestUnnoticedLeap(std::chrono::seconds(5));

}  // namespace

DateTime Calendar::UtcNow() const {
    return ClockUtc() + skipped_;
}

DateTime Calendar::ClockUtc() const {
    if (setting_) return setting_->utc.AddSeconds(Time::Real() - setting_->realTime);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(0) + TimeSpan(std::chrono::floor<TimeSpan::Ticks>(sinceEpoch));
}

void Calendar::Set(DateTime now, TimeSpan utcOffset) {
    SetIn(now, utcOffset);
}

void Calendar::SetClock(DateTime now) {
    SetIn(now, std::nullopt);
}

void Calendar::SetIn(DateTime now, std::optional<TimeSpan> utcOffset) {
    // The zone comes first, because a local `now` is read in it.
    setting_ = Setting{.utcOffset = utcOffset, .realTime = Time::Real()};
    setting_->utc = now.ToUtc();
    skipped_ = {};
    lastLook_.reset();
}

std::optional<TimeSpan> Calendar::TakeSleep() {
    const Look look{.clock = ClockUtc(), .skipped = skipped_, .realTime = Time::Real()};
    const std::optional<Look> last = std::exchange(lastLook_, look);
    if (!last) return std::nullopt;
    // A set calendar runs on real time, which would add nothing but its rounding to whole ticks: only skips leap.
    TimeSpan sleep = look.skipped - last->skipped;
    if (!setting_) sleep = sleep + (look.clock - last->clock) - TimeSpan::FromSeconds(look.realTime - last->realTime);
    if (sleep <= kLongestUnnoticedLeap) return std::nullopt;

    // Real time is to catch up by the sleep, which a set calendar has counted already.
    if (setting_) setting_->realTime += sleep.TotalSeconds();
    lastLook_->realTime += sleep.TotalSeconds();
    return sleep;
}

TimeSpan Calendar::UtcOffsetAt(DateTime instant) const {
    if (setting_ && setting_->utcOffset) return *setting_->utcOffset;
    const auto seconds = static_cast<std::time_t>(instant.UnixSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    // Zones of the distant past are off by odd seconds, which ISO 8601 cannot write.
    return TimeSpan(std::chrono::minutes(local.tm_gmtoff / 60));
}

}  // namespace pelora
