#pragma once

#include <string>
#include <vector>

#include "definitions/features/arena_asset.h"
#include "definitions/features/chest_asset.h"
#include "definitions/features/iap_package_asset.h"
#include "definitions/features/online_reward_asset.h"
#include "definitions/features/quest_asset.h"
#include "definitions/features/shop_asset.h"
#include "definitions/game/user_property_asset.h"

namespace pelora {

// What a layer puts in the place of a feature's own content. Each can start out as a copy of what it replaces.

struct ChestLayer {
    int chestId = 0;
    ChestContent content;

    ChestLayer() = default;
    explicit ChestLayer(const ChestDetail& chest) : chestId(chest.id), content(chest.content) {}
    void Fields(FieldList& f);
};

struct QuestLayer {
    std::string name;
    int questId = 0;
    RewardDetail reward;

    QuestLayer() = default;
    explicit QuestLayer(const QuestDetail& quest) : name(quest.name), questId(quest.id), reward(Clone(quest.reward)) {}
    void Fields(FieldList& f);
};

struct QuestGroupLayer {
    std::string name;
    int groupId = 0;
    std::vector<QuestLayer> quests;

    QuestGroupLayer() = default;
    QuestGroupLayer(const QuestGroupDetail& group, const std::vector<const QuestDetail*>& members);
    void Fields(FieldList& f);
};

struct ShopLayer {
    std::string name;
    int shopId = 0;
    std::vector<ShopItemDetail> shopItems;

    ShopLayer() = default;
    /// The entries keep their ids, by which the player's shop finds them again.
    ShopLayer(const ShopDetail& shop, const std::vector<const ShopItemDetail*>& items);
    void Fields(FieldList& f);
};

struct IAPPackageLayer {
    std::string name;
    int iapPackageId = 0;
    std::vector<RewardDetail> rewards;

    IAPPackageLayer() = default;
    explicit IAPPackageLayer(const pelora::IAPPackage& package)
        : name(package.name), iapPackageId(package.id), rewards(Clone(package.rewards)) {}

    const pelora::IAPPackage* IAPPackage() const { return IAPPackageAsset::Ins().Find(iapPackageId); }
    void Fields(FieldList& f);
};

struct IAPPackageGroupLayer {
    std::string name;
    int groupId = 0;
    /// Another layer whose record of this group applies instead.
    int iapLinkedLayer = kNoId;
    std::vector<IAPPackageLayer> packages;

    IAPPackageGroupLayer() = default;
    IAPPackageGroupLayer(const IAPPackageGroup& group, const std::vector<const IAPPackage*>& members);
    void Fields(FieldList& f);
};

struct BattlePassLevelLayer {
    int level = 0;
    RewardDetail reward;
    RewardDetail premiumReward;

    BattlePassLevelLayer() = default;
    explicit BattlePassLevelLayer(const BattlePassLevel& base)
        : level(base.level), reward(Clone(base.reward)), premiumReward(Clone(base.premiumReward)) {}
    void Fields(FieldList& f);
};

struct OnlineRewardLayer {
    int onlineRewardId = 0;
    std::vector<RewardDetail> rewards;

    OnlineRewardLayer() = default;
    explicit OnlineRewardLayer(const OnlineRewardDetail& step)
        : onlineRewardId(step.id), rewards(Clone(step.rewards)) {}
    void Fields(FieldList& f);
};

/// The content of the players whose stat `groupId` has reached `requireValue`.
struct LayerDetail : BaseData {
    int groupId = 0;
    int requireValue = 0;
    int onlineRewardLinkedLayer = kNoId;
    std::vector<OnlineRewardLayer> onlineRewards;
    std::vector<ChestLayer> chests;
    std::vector<QuestGroupLayer> questGroups;
    std::vector<ShopLayer> shops;
    std::vector<IAPPackageGroupLayer> iapPackageGroups;
    /// Another layer whose pass levels apply instead.
    int arenaLinkedLayer = kNoId;
    std::vector<BattlePassLevelLayer> battlePassLevels;

    using BaseData::BaseData;
    void Fields(FieldList& f);
};

/// The layers of one stat. The switches and the lists are the author's notes on what they replace.
struct LayerGroup : StatGroup {
    bool overrideQuest = false;
    bool overrideOnlineReward = false;
    bool overrideChest = false;
    bool overrideShop = false;
    bool overrideIAPOffer = false;
    bool overrideBattlePass = false;
    std::vector<int> shopIds;
    std::vector<int> questGroupIds;
    std::vector<int> packageGroupIds;

    using StatGroup::StatGroup;
    void Fields(FieldList& f);
};

/// All layers, grouped by their stat.
class LayerAsset : public BaseGroupAsset<LayerAsset, LayerDetail, LayerGroup> {
public:
    std::vector<const LayerDetail*> Layers() const { return Datas(); }
    int GetGroupId(const LayerDetail& layer) const override { return layer.groupId; }

    const LayerDetail* FindLayer(int groupId, int layerId) const;
    /// The last layer, in the order of the list, whose threshold the value reaches.
    const LayerDetail* FindLayerByRequireValue(int groupId, int requireValue) const;

    /// Both throw when they are given no stat.
    void CreateGroup(const StatDefinition* stat);
    void DeleteGroup(const StatDefinition* stat);
};

/// The rewards of one layer.
struct LayerRewardList {
    int layerId = 0;
    std::vector<RewardDetail> rewards;

    void Fields(FieldList& f);
};

/// A bundle that belongs to one layer.
struct LayerRewardDetail : RewardDetail {
    int layerId = 0;

    void Fields(FieldList& f);
};

/// Keeps, for this run, the layer that each stat has selected.
namespace LayerHelper {

/// `value` is what the player's stat now holds.
void UpdateActiveLayer(int statId, StatValue value);
const LayerDetail* GetActiveLayer(int statId);
const std::vector<RewardDetail>* GetRewards(const std::vector<LayerRewardList>& layerRewards, int layerId);

}  // namespace LayerHelper
}  // namespace pelora
