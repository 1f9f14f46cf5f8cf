/*
 * Lists a group's visible achievements and turns a reached one into its reward. A claim sets the
 * flag, grants the reward and tells the listeners, then notifies the achievement's own scope and
 * last the group's.
 */
#include "progression/achievements/user_achievement.h"

#include <algorithm>

#include "progression/group_scopes.h"
#include "progression/reward_consumer.h"

namespace pelora {

UserAchievement::DataList UserAchievement::FindByGroup(int groupId) {
    if (!FindGroup(groupId)) return {};
    return BaseUserDataGroup::FindByGroup(groupId, [](const Achievement& each) { return !each.Hide(); });
}

bool UserAchievement::HaveAchievementReward(int achievementGroupId) {
    return std::ranges::any_of(FindByGroup(achievementGroupId), &Achievement::AwaitsClaim);
}

void UserAchievement::Claim(const AchievementPtr& achievement) {
    if (!achievement || !achievement->AwaitsClaim()) return;
    Achievement& claimed = *achievement;
    // The claim and its reward, or neither.
    const SaveAtOnce together;
    claimed.SetClaimed(true);

    const ConsumedRewards consumed = *RewardConsumer::ConsumeReward(claimed.Detail()->reward, 1);
    onAchievementClaimed(claimed, consumed);
    if (claimed.Detail()->removeOnClaimed) {
        claimed.hide_ = true;
        onAchievementRemoved(claimed);
    }
    claimed.Notify();
    // The setter does not mark the store dirty and `hide_` is set directly, so this save is what
    // keeps both.
    SaveAndNotify({IdScope(claimed.GroupId())});
}

}  // namespace pelora
