/*
 * Gives players other content once a stat of theirs reaches a threshold. A stat's id is also the
 * id of its layer group and the key of its active layer, so one number runs through all the
 * lookups. UpdateActiveLayer chooses a layer and remembers it; GetActiveLayer only reads that
 * choice back, so a changed stat has no effect here until UpdateActiveLayer is called again.
 */
#include "definitions/layers/layer_asset.h"

#include <stdexcept>

#include "foundation/helpers/list_ext.h"

namespace pelora {
namespace {

// Holds pointers to layers, not copies, keyed by stat id. A null entry means that no layer
// applies.
struct ActiveLayers : PerWorld<ActiveLayers> {
    std::unordered_map<int, const LayerDetail*> byStat;
};

// Turns a null stat into an exception before anything is dereferenced or any group is touched.
const StatDefinition& Given(const StatDefinition* stat) {
    if (!stat) throw std::invalid_argument("Stat is null");
    return *stat;
}

}  // namespace

QuestGroupLayer::QuestGroupLayer(const QuestGroupDetail& group, const std::vector<const QuestDetail*>& members)
    : name(group.name), groupId(group.id) {
    // Each quest becomes a QuestLayer with its own clone of the reward, in the order given. The
    // pointers must not be null.
    for (const QuestDetail* quest : members) quests.emplace_back(*quest);
}

ShopLayer::ShopLayer(const ShopDetail& shop, const std::vector<const ShopItemDetail*>& items)
    : name(shop.name), shopId(shop.id) {
    for (const ShopItemDetail* item : items) shopItems.push_back(*item);
}

IAPPackageGroupLayer::IAPPackageGroupLayer(const IAPPackageGroup& group, const std::vector<const IAPPackage*>& members)
    : name(group.name), groupId(group.id) {
    for (const IAPPackage* package : members) packages.emplace_back(*package);
}

const LayerDetail* LayerAsset::FindLayer(int groupId, int layerId) const {
    // The search stays within the group, so the id of a layer in another group is not found.
    return ListExt::Find(FindByGroup(groupId), [&](const LayerDetail* layer) { return layer->id == layerId; });
}

// Does not sort or stop early: with thresholds 0, 10, 5 in list order, the value 12 selects the
// layer at 5. The thresholds must ascend for the highest one reached to win. A value below all of
// them gives null.
const LayerDetail* LayerAsset::FindLayerByRequireValue(int groupId, int requireValue) const {
    const LayerDetail* reached = nullptr;
    for (const LayerDetail* layer : FindByGroup(groupId)) {
        if (layer->requireValue <= requireValue) reached = layer;
    }
    return reached;
}

void LayerAsset::CreateGroup(const StatDefinition* stat) {
    AddGroup(LayerGroup(Given(stat)));
}

void LayerAsset::DeleteGroup(const StatDefinition* stat) {
    RemoveGroup(Given(stat).id);
}

void LayerHelper::UpdateActiveLayer(int statId, StatValue value) {
    const LayerAsset& asset = LayerAsset::Ins();
    // A stat without a group stores null, which also replaces an earlier choice. The value is
    // compared as an integer.
    ActiveLayers::Ins().byStat[statId] =
        asset.FindGroup(statId) ? asset.FindLayerByRequireValue(statId, value.AsInt()) : nullptr;
}

const LayerDetail* LayerHelper::GetActiveLayer(int statId) {
    // A stat that was never updated gives null, because the map's operator[] adds an empty entry
    // for it.
    return ActiveLayers::Ins().byStat[statId];
}

const std::vector<RewardDetail>* LayerHelper::GetRewards(const std::vector<LayerRewardList>& layerRewards,
                                                         int layerId) {
    const LayerRewardList* list = FindBy(layerRewards, &LayerRewardList::layerId, layerId);
    // Points into the caller's vector, so it is good only while that vector is unchanged. Null
    // means there is no entry for the layer, which differs from an entry with no rewards.
    return list ? &list->rewards : nullptr;
}

const LayerDetail* LayeredAsset::GetActiveLayer() const {
    return layerEnabled && layerGroupId != kNoId ? LayerHelper::GetActiveLayer(layerGroupId) : nullptr;
}

const LayerDetail* LayeredAsset::GetLayerById(int layerId) const {
    // Needs the same connection as GetActiveLayer, but ignores which layer is active and whether
    // its threshold is reached.
    return layerEnabled && layerGroupId != kNoId ? LayerAsset::Ins().FindLayer(layerGroupId, layerId) : nullptr;
}

void LayeredAsset::Fields(FieldList& f) {
    f("layerEnabled", layerEnabled);
    f("layerGroupId", layerGroupId);
}

void ChestLayer::Fields(FieldList& f) {
    f("chestId", chestId);
    f("content", content);
}

void QuestLayer::Fields(FieldList& f) {
    f("name", name);
    f("questId", questId);
    f("reward", reward);
}

void QuestGroupLayer::Fields(FieldList& f) {
    f("name", name);
    f("groupId", groupId);
    f("quests", quests);
}

void ShopLayer::Fields(FieldList& f) {
    f("name", name);
    f("shopId", shopId);
    f("shopItems", shopItems);
}

void IAPPackageLayer::Fields(FieldList& f) {
    f("name", name);
    f("iapPackageId", iapPackageId);
    f("rewards", rewards);
}

void IAPPackageGroupLayer::Fields(FieldList& f) {
    f("name", name);
    f("groupId", groupId);
    f("iapLinkedLayer", iapLinkedLayer);
    f("packages", packages);
}

void BattlePassLevelLayer::Fields(FieldList& f) {
    f("level", level);
    f("reward", reward);
    f("premiumReward", premiumReward);
}

void OnlineRewardLayer::Fields(FieldList& f) {
    f("onlineRewardId", onlineRewardId);
    f("rewards", rewards);
}

void LayerDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("groupId", groupId);
    f("requireValue", requireValue);
    f("onlineRewardLinkedLayer", onlineRewardLinkedLayer);
    f("onlineRewards", onlineRewards);
    f("chests", chests);
    f("questGroups", questGroups);
    f("shops", shops);
    f("iapPackageGroups", iapPackageGroups);
    f("arenaLinkedLayer", arenaLinkedLayer);
    f("battlePassLevels", battlePassLevels);
}

void LayerGroup::Fields(FieldList& f) {
    StatGroup::Fields(f);
    f("overrideQuest", overrideQuest);
    f("overrideOnlineReward", overrideOnlineReward);
    f("overrideChest", overrideChest);
    f("overrideShop", overrideShop);
    f("overrideIAPOffer", overrideIAPOffer);
    f("overrideBattlePass", overrideBattlePass);
    f("shopIds", shopIds);
    f("questGroupIds", questGroupIds);
    f("packageGroupIds", packageGroupIds);
}

void LayerRewardList::Fields(FieldList& f) {
    f("layerId", layerId);
    f("rewards", rewards);
}

void LayerRewardDetail::Fields(FieldList& f) {
    // This method hides the one of the base, so without this call the bundle's own fields would be
    // left out.
    RewardDetail::Fields(f);
    f("layerId", layerId);
}

}  // namespace pelora
