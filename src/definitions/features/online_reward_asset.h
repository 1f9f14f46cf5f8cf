#pragma once

#include <string>
#include <vector>

#include "definitions/layers/layered_asset.h"
#include "definitions/rewards/reward_detail.h"
#include "foundation/singleton_script_object.h"

namespace pelora {

/// A step that can be claimed after so many minutes in the game. It gives one of its bundles.
struct OnlineRewardDetail : BaseData {
    int minutes = 0;
    int serverId = 0;
    std::vector<RewardDetail> rewards;

    using BaseData::BaseData;
    int Seconds() const { return minutes * 60; }
    std::string ToString() const { return std::to_string(minutes) + " minutes"; }
    void Fields(FieldList& f);
};

/// The rewards for time spent in the game.
class OnlineRewardAsset : public SingletonScriptObject<OnlineRewardAsset>, public LayeredAsset {
public:
    std::vector<OnlineRewardDetail> onlineRewards;

    const OnlineRewardDetail* Find(int onlineRewardId) const { return FindById(onlineRewards, onlineRewardId); }
    const RewardDetail* FindReward(int onlineRewardId, int rewardId) const;
    /// Throws when it is given no layer.
    const RewardDetail* FindReward(const LayerDetail* layer, int onlineRewardId, int rewardId) const;

    void Fields(FieldList& f);
};

}  // namespace pelora
