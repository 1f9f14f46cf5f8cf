/*
 * Stores the game's timers and daily tasks, and wraps each timer move in the saves that it needs.
 * The handlers build a key from the timer's id and pass the running move to a helper, which waits
 * for it, saves `UserSaveData` and logs a failure. Only that record is saved, so a timer kept
 * elsewhere would not be stored by these calls.
 */
#include "board/state/user_save_data.h"

namespace pelora {
namespace {

// Id 3 gives `kTime3`. Moving a timer and bringing it back must use the same id to reach the same
// key.
std::string KeyOf(int id) {
    return fmt::format("kTime{}", id);
}

// The task is taken by value so that it lives in the coroutine across the wait. If the move
// throws, the second save is skipped and the first one stands.
Task<> SaveAround(Task<> move) {
    UserSaveData::Ins().Save();
    try {
        co_await move;
        UserSaveData::Ins().Save();
    } catch (const std::exception& error) {
        Log::Warning("A game timer was not moved: {}", error.what());
    }
}

Task<> SaveIfBroughtBack(Task<bool> move) {
    try {
        if (co_await move) UserSaveData::Ins().Save();
    } catch (const std::exception& error) {
        Log::Warning("A game timer was not brought back: {}", error.what());
    }
}

}  // namespace

void UserDailyTaskData::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("DailyQuestName", DailyQuestName);
    f("DailyQuestPrefab", DailyQuestPrefab);
}

void UserSaveData::Fields(FieldList& f) {
    f("specialIAPLimits", specialIAPLimits);
    f("coinAdsRewardTime", coinAdsRewardTime);
    f("liveInfinityTime", liveInfinityTime);
    f("leaderboardTime", leaderboardTime);
    f("showSpecialOfferTime", showSpecialOfferTime);
    f("isLeaderboardScoreSubmitted", isLeaderboardScoreSubmitted);
    f("UserTodayDailyQuest", UserTodayDailyQuest);
    f("dailyQuestLoginDay", dailyQuestLoginDay);
}

void UserSaveData::SetTodayDailyTaskList(const std::vector<UserDailyTaskData>& targetList) {
    // Two calls with three tasks each leave six. `dailyQuestLoginDay` is not touched here, and
    // `targetList` must not be this same vector.
    UserTodayDailyQuest.insert(UserTodayDailyQuest.end(), targetList.begin(), targetList.end());
    Save();
}

Task<> GrowTimeHandler::UpdateTimeBySecond(SynchronizableTime& synchronizableTime, int growTime, int iD) {
    return SaveAround(synchronizableTime.UpdateTimeBySecond(KeyOf(iD), growTime));
}

Task<> GrowTimeHandler::UpdateTimeByDay(SynchronizableTime& synchronizableTime, int dayTime, int iD) {
    return SaveAround(synchronizableTime.UpdateTimeByDay(KeyOf(iD), dayTime));
}

Task<> GrowTimeHandler::UpdateTimeByWeek(SynchronizableTime& synchronizableTime, int weekTime, int iD) {
    return SaveAround(synchronizableTime.UpdateTimeByWeek(KeyOf(iD), weekTime));
}

Task<> GrowTimeHandler::BringBack(SynchronizableTime& synchronizableTime, PeriodConfig period, int iD) {
    return SaveIfBroughtBack(synchronizableTime.BringBack(KeyOf(iD), period));
}

}  // namespace pelora
