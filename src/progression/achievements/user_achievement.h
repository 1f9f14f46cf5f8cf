#pragma once

#include <vector>

#include "definitions/rewards/consumed_rewards.h"
#include "progression/achievements/achievement.h"
#include "userdata/base_user_data_group.h"
#include "userdata/local_data.h"

namespace pelora {

/// The player's achievements, which are kept on the device only. One that is removed on its claim stays here, hidden,
/// so that the next load does not make it anew.
///
/// An achievement is observed under its detail's id, and the claims in a group under the group's id.
class UserAchievement
    : public AssetUserDataGroup<AchievementAsset, BaseUserDataGroup<Achievement, AchievementDetail, AchievementGroup,
                                                                    AchievementGroupDetail>> {
public:
    static UserAchievement& Ins() { return LocalData::Get<UserAchievement>(); }

    /// Without the hidden ones. Empty for a group that is not held.
    DataList FindByGroup(int groupId);
    bool HaveAchievementReward(int achievementGroupId);

    /// Does nothing unless there is an achievement, reached and unclaimed.
    void Claim(const AchievementPtr& achievement);

    Callback<Achievement&> onAchievementRemoved;
    Callback<Achievement&, const ConsumedRewards&> onAchievementClaimed;
};

}  // namespace pelora
