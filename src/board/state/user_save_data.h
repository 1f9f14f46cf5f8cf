#pragma once

#include <string>
#include <vector>

#include "definitions/records/base_data.h"
#include "definitions/records/template_name.h"
#include "userdata/local_data.h"
#include "userdata/synchronizable_time.h"

namespace pelora {

/// One of the daily tasks drawn for today.
struct UserDailyTaskData : BaseData {
    std::string DailyQuestName;
    TemplateName DailyQuestPrefab;

    void Fields(FieldList& f);
};

/// The game's own refresh timers, each due at first, and today's daily tasks.
class UserSaveData : public BaseUserData {
public:
    static UserSaveData& Ins() { return LocalData::Get<UserSaveData>(); }

    std::vector<std::string> specialIAPLimits;
    SynchronizableTime coinAdsRewardTime;
    SynchronizableTime liveInfinityTime;
    SynchronizableTime leaderboardTime;
    SynchronizableTime showSpecialOfferTime;
    bool isLeaderboardScoreSubmitted = false;
    std::vector<UserDailyTaskData> UserTodayDailyQuest;
    /// The login day on which those were drawn.
    int dailyQuestLoginDay = 0;

    /// Appends to the tasks that are there, and saves.
    void SetTodayDailyTaskList(const std::vector<UserDailyTaskData>& targetList);

    void Fields(FieldList& f) override;
};

/// Moves one of the game's timers, which need not be awaited and does not fail, and saves `UserSaveData` both at once
/// and when the move has ended. `iD` is one of `KeyTimeDefine`.
namespace GrowTimeHandler {
Task<> UpdateTimeBySecond(SynchronizableTime& synchronizableTime, int growTime, int iD);
Task<> UpdateTimeByDay(SynchronizableTime& synchronizableTime, int dayTime, int iD);
Task<> UpdateTimeByWeek(SynchronizableTime& synchronizableTime, int weekTime, int iD);
/// Takes back a timer that a clock which ran ahead left more than `period` ahead (`SynchronizableTime::BringBack`),
/// and saves only if it did.
Task<> BringBack(SynchronizableTime& synchronizableTime, PeriodConfig period, int iD);
}  // namespace GrowTimeHandler

}  // namespace pelora
