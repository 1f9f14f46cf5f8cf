#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelora {

/// A length of time, exact to 100 ns. Lengths too great to mean anything saturate.
class TimeSpan {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(Ticks length) : length_(length) {}
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    Ticks Length() const { return length_; }
    double TotalSeconds() const { return std::chrono::duration<double>(length_).count(); }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    /// The parts of "2 days, 03:04:05", each cut towards zero.
    int Days() const { return static_cast<int>(length_ / std::chrono::days(1)); }
    int Hours() const { return static_cast<int>(length_ / std::chrono::hours(1) % 24); }
    int Minutes() const { return static_cast<int>(length_ / std::chrono::minutes(1) % 60); }
    int Seconds() const { return static_cast<int>(length_ / std::chrono::seconds(1) % 60); }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(length_ + other.length_); }
    TimeSpan operator-() const { return TimeSpan(-length_); }
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    Ticks length_{};
};

/// What a wall clock reads, in local time or in UTC, from year 1 to year 9999. Arithmetic is the calendar's (a day
/// after midnight is midnight) and stops at both ends: two local times differ by their readings. A local time and one
/// in UTC compare as the instants they are, so the time that really passes until a local time is measured from UTC.
class DateTime {
public:
    enum class Kind { Local, Utc };

    /// The earliest time there is.
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a date or a time of day that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Local);
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime FromUnixSeconds(double seconds);

    /// Reads ISO 8601: a date, or a date and a time. With "Z" it is in UTC; otherwise it is, or becomes, local.
    static std::optional<DateTime> Parse(std::string_view text);
    /// ISO 8601 that `Parse` reads back exactly: "2026-03-10T09:00:00.0000000+01:00", or "...Z" in UTC.
    std::string ToString() const;
    /// By a `strftime` pattern such as "%Y-%m-%d".
    std::string Format(const char* pattern) const;

    DateTime ToLocal() const;
    DateTime ToUtc() const;
    double UnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(sinceYearOne_ % std::chrono::days(1)); }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last: a month after 31 January is 28 February.
    DateTime AddMonths(int months) const;

    DateTime operator+(TimeSpan span) const { return DateTime(sinceYearOne_ + span.Length(), kind_); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const;
    std::strong_ordering operator<=>(const DateTime& other) const { return *this - other <=> TimeSpan(); }
    bool operator==(const DateTime& other) const { return *this - other == TimeSpan(); }

private:
    DateTime(TimeSpan::Ticks sinceYearOne, Kind kind);
    bool AtEitherEnd() const;

    TimeSpan::Ticks sinceYearOne_{};
    Kind kind_ = Kind::Local;
};

}  // namespace pelora
