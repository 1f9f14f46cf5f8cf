/*
 * Checks date arithmetic, text round trips and the way the calendar's clock relates to frame time.
 * Most tests give the calendar a date and offset or move it with Skip, then run frames and compare
 * it with the Time clocks. The last one leaves the calendar on the device's clock and changes the
 * process's time zone, which it has to put back.
 */
#include "engine/data/calendar.h"

#include <cstdlib>
#include <ctime>

#include "support/world_test.h"

namespace pelora {
namespace {

using CalendarTest = WorldTest;

TEST_F(CalendarTest, MonthsClampAndArithmeticStopsAtBothEnds) {
    // The day is cut to the length of the target month: 31 January plus one month is 29 February
    // in the leap year 2024. The constructor, by contrast, throws for a day that does not exist.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2026, 3, 31).AddMonths(-13), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2026, 3, 10).AddDays(-1e30), DateTime::MinValue());
    EXPECT_EQ(DateTime(2026, 3, 10).AddMonths(INT_MAX), DateTime::MaxValue());
    EXPECT_EQ((DateTime(2026, 3, 10) - DateTime()).Days(), 739'684);
    EXPECT_EQ(DateTime(2026, 3, 10).DayOfWeek(), 2);
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
}

TEST_F(CalendarTest, ReadsBackExactlyWhatItWritesAndNothingMalformed) {
    Calendar::Ins().Set(DateTime(2026, 3, 10), TimeSpan::FromHours(2));
    // One tick short of a full second, so rounding or a dropped digit in the seven-digit fraction
    // would show.
    const DateTime odd = DateTime(2026, 3, 10, 23, 59, 59) + TimeSpan(TimeSpan::Ticks(9'999'999));
    for (const DateTime time : {odd, odd.ToUtc(), DateTime::MinValue(), DateTime::MaxValue()}) {
        EXPECT_EQ(DateTime::Parse(time.ToString()).value().ToString(), time.ToString());
    }
    // 09:00 at -01:00 is 10:00 UTC, shown as 12:00 in the calendar's offset of two hours.
    EXPECT_EQ(DateTime::Parse("2026-03-10T09:00:00-01:00")->Format("%d %H:%M"), "10 12:00");
    EXPECT_EQ(DateTime::Parse("2026-03-10"), DateTime(2026, 3, 10));
    for (const char* text : {"", "9999", "2026-02-30", "2026-03-10T25:00:00", "2026-03-10T09:00:00x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST_F(CalendarTest, ASetCalendarRunsOnRealTimeAndSkips) {
    Calendar& calendar = Calendar::Ins();
    calendar.Set(DateTime(2026, 3, 10, 23, 59, 59), TimeSpan::FromHours(9));
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(calendar.Today(), DateTime(2026, 3, 11));
    EXPECT_EQ(calendar.UtcNow().Format("%d %H"), "10 15");
    // Equality compares the instant, not the offset: 00:00 on the 11th at +9 hours is 15:00 UTC on
    // the 10th.
    EXPECT_EQ(calendar.UtcNow(), calendar.Now());

    calendar.Skip(TimeSpan::FromDays(21));
    EXPECT_EQ(calendar.Today(), DateTime(2026, 4, 1));
}

TEST_F(CalendarTest, ACalendarThatRunsAheadOfTheFramesIsAPauseAndAResume) {
    std::vector<bool> pauses;
    world->onPause.Add(*this, [&](bool paused) { pauses.push_back(paused); });
    Calendar& calendar = Calendar::Ins();
    RunFrames();
    const std::vector<bool> none, once{true, false};
    const struct {
        double skip;
        // Refers to the vectors above, which therefore have to outlive the table.
        const std::vector<bool>& pauses;
    } leaps[] = {{4, none}, {5, none}, {5.1, once}, {60, once}, {-86400, none}};
    for (const auto& [skip, expected] : leaps) {
        pauses.clear();
        calendar.Skip(TimeSpan::FromSeconds(skip));
        RunFrames(2);
        EXPECT_EQ(pauses, expected) << skip;
    }

    // The calendar's moves while paused are the pause's, and so is a new setting.
    pauses.clear();
    world->SetPaused(true);
    calendar.Skip(TimeSpan::FromDays(1));
    world->SetPaused(false);
    calendar.Set(DateTime(2027, 1, 1));
    RunFrames(2);
    EXPECT_EQ(pauses, once);
}

TEST_F(CalendarTest, ASleepPassesAsRealTimeAndTheDateCountsItOnce) {
    Calendar& calendar = Calendar::Ins();
    RunFrames();
    const struct {
        double skip;
        bool paused;
        double realLeap;
    } sleeps[] = {{7200, false, 7200}, {7200, true, 7200}, {-86400, false, 0}};
    for (const auto& [skip, paused, realLeap] : sleeps) {
        const double real = Time::Real();
        const double unscaled = Time::Unscaled();
        const DateTime utc = calendar.UtcNow();
        if (paused) world->SetPaused(true);
        calendar.Skip(TimeSpan::FromSeconds(skip));
        if (paused) world->SetPaused(false);
        RunFrames(2);

        const double frames = Time::Unscaled() - unscaled;
        // Unscaled time sees just the two frames, whatever the size of the leap.
        EXPECT_NEAR(frames, 2 * kFrame, 1e-9) << skip;
        EXPECT_NEAR(Time::Real() - real, realLeap + frames, 1e-6) << skip;
        // The date moves by the skip once; counting the sleep again would give 14400 seconds
        // instead of 7200.
        EXPECT_NEAR((calendar.UtcNow() - utc).TotalSeconds(), skip + frames, 1e-6) << skip;
    }
}

TEST(DeviceCalendarTest, FollowsTheDevicesClockAndItsSummerTime) {
    // Calendar::Ins() is used within the lifetime of this world.
    const World world;
    EXPECT_NEAR(Calendar::Ins().Now().UnixSeconds(), static_cast<double>(std::time(nullptr)), 5);

    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // The C library picks up the changed TZ variable on tzset, so each change is followed by one.
    tzset();
    const DateTime midnight(2026, 3, 29);
    EXPECT_EQ(midnight.AddDays(1).ToString(), "2026-03-30T00:00:00.0000000+02:00");
    // Summer time starts on 29 March 2026, a day of 23 hours. AddDays keeps the local clock at
    // midnight and lets the offset go from +01:00 to +02:00.
    EXPECT_EQ((midnight.AddDays(1).ToUtc() - midnight).TotalHours(), 23);
    EXPECT_EQ(DateTime(2026, 3, 29, 1, 30).ToString(), "2026-03-29T01:30:00.0000000+01:00");
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace pelora
