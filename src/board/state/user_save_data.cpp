#include "board/state/user_save_data.h"

namespace pelora {
namespace {

std::string KeyOf(int id) {
    return fmt::format("kTime{}", id);
}

Task<> SaveAround(Task<> move) {
    UserSaveData::Ins().Save();
    try {
        co_await move;
        UserSaveData::Ins().Save();
    } catch (const std::exception& error) {
        Log::Warning("A game timer was not moved: {}", error.what());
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
}

void UserSaveData::SetTodayDailyTaskList(const std::vector<UserDailyTaskData>& targetList) {
    UserTodayDailyQuest.insert(UserTodayDailyQuest.end(), targetList.begin(), targetList.end());
    Save();
}

void GrowTimeHandler::UpdateTimeBySecond(SynchronizableTime& synchronizableTime, int growTime, int iD) {
    SaveAround(synchronizableTime.UpdateTimeBySecond(KeyOf(iD), growTime));
}

void GrowTimeHandler::UpdateTimeByDay(SynchronizableTime& synchronizableTime, int dayTime, int iD) {
    SaveAround(synchronizableTime.UpdateTimeByDay(KeyOf(iD), dayTime));
}

void GrowTimeHandler::UpdateTimeByWeek(SynchronizableTime& synchronizableTime, int weekTime, int iD) {
    SaveAround(synchronizableTime.UpdateTimeByWeek(KeyOf(iD), weekTime));
}

}  // namespace pelora
