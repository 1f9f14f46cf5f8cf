#pragma once

#include <memory>
#include <string>

#include "definitions/features/online_reward_asset.h"

namespace pelora {

/// One rung of the day's ladder, with the bundle that was drawn for it.
class OnlineReward {
public:
    OnlineReward() = default;
    OnlineReward(const OnlineRewardDetail& detail, const RewardDetail& reward)
        : id(detail.id), rewardId(reward.id), Reward(&reward) {}

    void Fields(FieldList& f) {
        f("id", id);
        f("rewardId", rewardId);
        f("claimed", claimed);
    }

    const OnlineRewardDetail* Detail() const { return OnlineRewardAsset::Ins().Find(id); }
    /// The wait, which starts when the rung before has been claimed.
    int Seconds() const { return Detail()->Seconds(); }
    /// What stands for the whole bundle where there is room for one picture.
    RewardObject FirstReward() const { return Reward->Rewards().empty() ? RewardObject() : Reward->Rewards().front(); }
    std::string ToString() const { return std::to_string(Detail()->minutes) + " Minutes"; }

    int id = 0;
    int rewardId = 0;
    bool claimed = false;
    /// Never null in the store, which drops a rung whose bundle is no longer configured.
    const RewardDetail* Reward = nullptr;
};

using OnlineRewardPtr = std::shared_ptr<OnlineReward>;

}  // namespace pelora
