/*
 * Maps the online reward steps to content keys and finds one bundle of a step, either in the
 * asset's own list or in a given layer.
 */
#include "definitions/features/online_reward_asset.h"

#include <stdexcept>

#include "definitions/layers/layer_asset.h"

namespace pelora {

const RewardDetail* OnlineRewardAsset::FindReward(int onlineRewardId, int rewardId) const {
    const OnlineRewardDetail* step = Find(onlineRewardId);
    return step ? FindById(step->rewards, rewardId) : nullptr;
}

// Searches only the given layer and never falls back to the asset's own steps. A missing layer
// throws, while an unknown step or bundle gives null, so callers must handle both.
const RewardDetail* OnlineRewardAsset::FindReward(const LayerDetail* layer, int onlineRewardId, int rewardId) const {
    if (!layer) throw std::invalid_argument("Layer is null");
    const OnlineRewardLayer* step = FindBy(layer->onlineRewards, &OnlineRewardLayer::onlineRewardId, onlineRewardId);
    return step ? FindById(step->rewards, rewardId) : nullptr;
}

void OnlineRewardDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("minutes", minutes);
    f("serverId", serverId);
    f("rewards", rewards);
}

void OnlineRewardAsset::Fields(FieldList& f) {
    LayeredAsset::Fields(f);
    f("onlineRewards", onlineRewards);
}

}  // namespace pelora
