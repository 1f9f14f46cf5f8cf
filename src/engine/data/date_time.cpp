/*
 * Keeps a time as a count of 100 ns ticks since the start of year 1, together with whether that
 * reading is local or UTC. Dates are worked out from the count on demand, and arithmetic goes
 * through the private constructor, which clamps the result to years 1 to 9999. Conversions between
 * local and UTC ask Calendar for the offset at an instant. The first and last tick are markers
 * that no conversion shifts, and this holds for printing too.
 */
#include "engine/data/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <sstream>
#include <stdexcept>

#include <date/date.h>
#include <fmt/format.h>

#include "engine/data/calendar.h"

namespace pelora {
namespace {

using Ticks = TimeSpan::Ticks;

constexpr int kLastYear = 9999;
constexpr date::sys_days kFirstDay = date::year(1) / 1 / 1;
// A default sys_days is 1 January 1970, so this is the distance from year 1 to it: 719162 days.
constexpr Ticks kUnixEpoch = date::sys_days() - kFirstDay;
// One tick before year 10000, which is 9999-12-31T23:59:59.9999999.
constexpr Ticks kLastTick = Ticks(date::sys_days(date::year(kLastYear + 1) / 1 / 1) - kFirstDay) - Ticks(1);

date::sys_days DayOf(Ticks sinceYearOne) {
    return kFirstDay + date::floor<date::days>(sinceYearOne);
}

date::year_month_day DateOf(Ticks sinceYearOne) {
    return DayOf(sinceYearOne);
}

/// The clock reading in a text that matches the pattern to its end. An offset from UTC is taken off.
std::optional<Ticks> ReadClock(std::string_view text, const char* pattern) {
    std::istringstream stream{std::string(text)};
    date::sys_time<Ticks> time;
    date::from_stream(stream, pattern, time);
    // The whole text must be used up. Otherwise "%F" would accept "2026-03-10T09:00:00" and
    // silently drop the time of day.
    if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
    return time - kFirstDay;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    if (std::isnan(seconds)) return {};
    // One second more than the whole calendar, so that adding it reaches the end from anywhere. It
    // also prevents overflow: the last tick plus this limit is about 6.3e18 ticks, and 64 bits
    // hold 9.2e18.
    const double limit = TimeSpan(kLastTick).TotalSeconds() + 1;
    double whole = 0;
    // Both parts carry the sign: -1.5 splits into -1 and -0.5, giving -10,000,000 and -5,000,000
    // ticks.
    const double fraction = std::modf(std::clamp(seconds, -limit, limit), &whole);
    return TimeSpan(std::chrono::seconds(std::llround(whole)) + Ticks(std::llround(fraction * Ticks::period::den)));
}

DateTime::DateTime(Ticks sinceYearOne, Kind kind)
    : sinceYearOne_(std::clamp(sinceYearOne, Ticks::zero(), kLastTick)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) : kind_(kind) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const date::year_month_day civil = date::year(year) / month / day;
    // The ranges are tested on the plain integers because the date types are narrower, and a month
    // of 257 could wrap round to a valid one. The ok() test then catches days such as 30 February.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !civil.ok() ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        throw std::out_of_range(fmt::format("No such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    sinceYearOne_ = date::sys_days(civil) - kFirstDay + std::chrono::seconds((hour * 60 + minute) * 60 + second);
}

DateTime DateTime::MaxValue() {
    return DateTime(kLastTick, Kind::Local);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(kUnixEpoch, Kind::Utc).AddSeconds(seconds);
}

double DateTime::UnixSeconds() const {
    return TimeSpan(ToUtc().sinceYearOne_ - kUnixEpoch).TotalSeconds();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Patterns go from the most to the least specific. With "Z" the time stays in UTC; with an
    // offset, ReadClock() has already reduced it to UTC, so it is converted to local. A bare date
    // is local midnight.
    if (const auto clock = ReadClock(text, "%FT%TZ")) return DateTime(*clock, Kind::Utc);
    if (const auto clock = ReadClock(text, "%FT%T%Ez")) return DateTime(*clock, Kind::Utc).ToLocal();
    for (const char* pattern : {"%FT%T", "%F"}) {
        if (const auto clock = ReadClock(text, pattern)) return DateTime(*clock, Kind::Local);
    }
    return std::nullopt;
}

std::string DateTime::ToString() const {
    const std::string clock = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", Year(), Month(), Day(), Hour(),
                                          Minute(), Second(), (sinceYearOne_ % std::chrono::seconds(1)).count());
    if (kind_ == Kind::Utc) return clock + "Z";
    // Without an offset Parse() takes the text as a local reading, which brings the end markers
    // back unshifted.
    if (AtEitherEnd()) return clock;
    // The sign comes from the whole offset, as Hours() is 0 for an offset of minus 30 minutes and
    // would lose it. Hours and minutes are both negative then, hence the abs() on each.
    const TimeSpan offset(sinceYearOne_ - ToUtc().sinceYearOne_);
    return fmt::format("{}{}{:02}:{:02}", clock, offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::string DateTime::Format(const char* pattern) const {
    // Cut to whole seconds, since "%S" would otherwise print the fraction as well.
    return date::format(pattern, date::floor<std::chrono::seconds>(kFirstDay + sinceYearOne_));
}

// The earliest and the latest time stand for "long ago" and "never", which are the same in every zone.
bool DateTime::AtEitherEnd() const {
    return sinceYearOne_ == Ticks::zero() || sinceYearOne_ == kLastTick;
}

DateTime DateTime::ToLocal() const {
    const DateTime reading(sinceYearOne_, Kind::Local);
    return kind_ == Kind::Local || AtEitherEnd() ? reading : reading + Calendar::Ins().UtcOffsetAt(*this);
}

DateTime DateTime::ToUtc() const {
    const DateTime reading(sinceYearOne_, Kind::Utc);
    if (kind_ == Kind::Utc || AtEitherEnd()) return reading;
    // The offset depends on the very instant that is sought, so a first guess narrows it down.
    const Calendar& calendar = Calendar::Ins();
    // Suppose the offset goes from +1 to +2 at 01:00 UTC, and the local reading is 01:30. Taken as
    // UTC, 01:30 gives +2 and a guess of 23:30 the day before. At that instant the offset is +1,
    // so the result is 00:30 UTC, which is right.
    return reading - calendar.UtcOffsetAt(reading - calendar.UtcOffsetAt(reading));
}

int DateTime::Year() const {
    return static_cast<int>(DateOf(sinceYearOne_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(sinceYearOne_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(sinceYearOne_).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(date::weekday(DayOf(sinceYearOne_)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    // Months counted from year 0, in 64 bits so that a huge argument cannot overflow. January 2026
    // is 24312; 13 months on is 24325, which divides into year 2027 and remainder 1, February.
    const std::int64_t index = std::int64_t{Year()} * 12 + Month() - 1 + months;
    // Index 12 is January of year 1. Returning here also keeps negative numbers away from the
    // division below.
    if (index < 12) return DateTime(Ticks::zero(), kind_);
    if (index / 12 > kLastYear) return DateTime(kLastTick, kind_);

    const date::year_month month = date::year(static_cast<int>(index / 12)) / static_cast<int>(index % 12 + 1);
    const date::day day = std::min(DateOf(sinceYearOne_).day(), (month / date::last).day());
    return DateTime(date::sys_days(month / day) - kFirstDay, kind_) + TimeOfDay();
}

TimeSpan DateTime::operator-(const DateTime& other) const {
    // Readings of different kinds can only be compared as instants. The comparison operators use
    // this subtraction, so they follow the same rule.
    if (kind_ != other.kind_) return ToUtc() - other.ToUtc();
    return TimeSpan(sinceYearOne_ - other.sinceYearOne_);
}

}  // namespace pelora
