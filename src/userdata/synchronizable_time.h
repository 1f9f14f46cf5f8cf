#pragma once

#include <optional>
#include <string>

#include "definitions/records/limits.h"
#include "engine/data/calendar.h"
#include "engine/data/fields.h"
#include "engine/routines/task.h"

namespace pelora {

/// What the server last said of one timer.
class CachedTime {
public:
    CachedTime() { SetTime(Calendar::Ins().Now()); }

    void SetTime(DateTime time);
    /// Gives the time in any case, and answers whether it is recent enough to spare a call.
    bool TryGet(DateTime& value) const;

private:
    DateTime time_;
    DateTime lastCached_;
};

/// When something is next due: the next login day, a shop's refresh, a currency's next unit. It is saved inside its
/// owner, who marks itself dirty after a move.
///
/// With server time off a move is arithmetic on the device's calendar, and is done when the call returns. With it on,
/// moves and reads are agreed with the server's timer (`key`, id), and fail when the server does. A move waits while a
/// turn of the board is held (`LocalData::HoldTurn`), so that the server never runs ahead of the device. Those waits
/// end with this object, so keep it at a fixed address, not in a vector that grows.
class SynchronizableTime : public Owner {
public:
    SynchronizableTime() = default;
    /// Due now.
    explicit SynchronizableTime(int id) : id_(id), localTime_(Calendar::Ins().Now()) {}

    void Fields(FieldList& f);

    DateTime LocalTime() const { return localTime_; }
    /// Negative once the time has passed.
    double DiffSeconds() const { return Calendar::Ins().Until(localTime_).TotalSeconds(); }
    /// Does nothing while server time is on.
    void SetLocalTime(DateTime dateTime);

    /// Seconds count from now; days, weeks and months from today's midnight.
    Task<> UpdateTimeBySecond(std::string key, int seconds);
    Task<> UpdateTimeByDay(std::string key, int day);
    Task<> UpdateTimeByWeek(std::string key, int week);
    Task<> UpdateTimeByMonth(std::string key, int month);
    Task<> UpdateTime(std::string key, std::optional<PeriodConfig> period);

    /// Brings `LocalTime` up to date. A timer that the server does not know has been due since midnight, but one
    /// that it could not be asked about keeps its saved time.
    Task<DateTime> GetTime(std::string key);
    /// A time that lies further ahead than a move by `period` made now could put it was set while the device's clock
    /// ran ahead, and would lock what waits for it for longer than its period. It moves on from now by `period`, to
    /// where a move made now puts it, which grants nothing; then it is in step again. Answers whether it moved, so
    /// that the owner keeps the move.
    Task<bool> BringBack(std::string key, PeriodConfig period);

    /// Fetches all of the key's timers in one call, for the reads that follow. It does not fail.
    static Task<> CacheTimes(std::string key);
    static CachedTime& GetOrCreateCachedTime(int id);

private:
    using Push = Task<DateTime> (*)(std::string key, int id, int count);

    Task<> Move(DateTime onDevice, Push onServer, std::string key, int count);
    void Accept(DateTime serverTime);

    int id_ = 0;
    DateTime localTime_;
};

}  // namespace pelora
