#pragma once

#include <optional>

#include "engine/core/world.h"
#include "engine/data/date_time.h"

namespace pelora {

/// The date and the time of day. It follows the device's clock and time zone until it is `Set`.
class Calendar : public PerWorld<Calendar> {
public:
    DateTime Now() const { return UtcNow().ToLocal(); }
    DateTime UtcNow() const;
    /// The local midnight at which today began.
    DateTime Today() const { return Now().Date(); }
    /// The time that really passes until `time`, local or in UTC. Local times differ by their readings, so a day that
    /// summer time makes 23 or 25 hours long counts here as long as it lasts.
    TimeSpan Until(DateTime time) const { return time - UtcNow(); }

    /// Leaves the device's clock: the time is now `now`, in a zone that lies `utcOffset` east of UTC all year, and
    /// it advances with `Time::Real()`.
    void Set(DateTime now, TimeSpan utcOffset = {});
    /// Leaves the device's clock but not its time zone (`TZ`, or the system's), summer time and all: the local time
    /// is now `now`, and it advances with `Time::Real()`.
    void SetClock(DateTime now);
    /// Moves the calendar, and no other clock, as a device's clock moves while it sleeps.
    void Skip(TimeSpan span) { skipped_ = skipped_ + span; }

    /// How long the device slept since the last look: the calendar has run ahead of `Time::Real()` by more than a
    /// device takes to notice, 5 s. The same comes of a clock put forward. The first look, and the first after a
    /// `Set`, find nothing, and so does a clock put back. A set calendar runs on `Time::Real()` itself, so only its
    /// skips run ahead of it, and they are measured exactly: a skip of 5 s goes unnoticed.
    /// A sleep found is real time that the world is yet to let pass: the calendar keeps its date while `Time::Real()`
    /// catches up by as much, and so counts the sleep once.
    std::optional<TimeSpan> TakeSleep();

    /// How far local time is ahead of UTC at an instant.
    TimeSpan UtcOffsetAt(DateTime instant) const;

private:
    struct Setting {
        /// None in the device's zone.
        std::optional<TimeSpan> utcOffset;
        DateTime utc;
        double realTime = 0;
    };

    struct Look {
        DateTime clock;
        TimeSpan skipped;
        double realTime = 0;
    };

    void SetIn(DateTime now, std::optional<TimeSpan> utcOffset);
    /// The device's clock, or the setting's, without the skips.
    DateTime ClockUtc() const;

    std::optional<Setting> setting_;
    TimeSpan skipped_;
    std::optional<Look> lastLook_;
};

}  // namespace pelora
