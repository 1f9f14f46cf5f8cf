#include "progression/group_refresh.h"

#include "engine/core/log.h"
#include "engine/data/calendar.h"
#include "userdata/profile/user_data.h"

namespace pelora::GroupRefresh {

Task<bool> IsDue(SynchronizableTime& timer) {
    try {
        const DateTime due = co_await timer.GetTime(UserData::UserId());
        co_return due <= Calendar::Ins().Now();
    } catch (const std::exception& error) {
        Log::Error("A group's refresh time could not be read: {}", error.what());
    }
    co_return false;
}

Task<> MoveOn(SynchronizableTime& timer, PeriodConfig period) {
    try {
        co_await timer.UpdateTime(UserData::UserId(), period);
    } catch (const std::exception& error) {
        Log::Error("A group's refresh time could not be moved: {}", error.what());
    }
}

}  // namespace pelora::GroupRefresh
