/*
 * Turns an offer's definition into the player's own record of it: whether it is active, until when
 * it is promoted, what stock is left and which rewards it has settled on. Activation starts the
 * promotion and settles the rewards; settling finds the configured bundles through the group's
 * layer, picks one and clones its rewards into the record. From then on the clones take precedence
 * over the configured bundles when the rewards are read. A purchase only moves the counters here,
 * so the caller has to notify and save.
 */
#include "progression/offers/in_store_package.h"

#include "definitions/items/item_asset.h"
#include "definitions/layers/layer_asset.h"
#include "definitions/settings/global_config.h"
#include "engine/data/calendar.h"
#include "engine/data/random.h"
#include "progression/group_refresh.h"
#include "progression/group_scopes.h"
#include "progression/offers/user_store.h"
#include "progression/reward_consumer.h"

namespace pelora {
namespace {

// Changes the reward in place, so what is shown and what is granted stay the same item. Other
// kinds of reward, and a random item for which nothing is drawn, are left as they are.
void FixRandomItem(BaseReward& reward) {
    auto* item = dynamic_cast<ItemReward*>(&reward);
    if (!item || item->type != ItemRewardType::Random) return;
    if (const RandomContentDetail* drawn = RewardConsumer::DrawRandomItem(item->contentId)) {
        item->contentId = drawn->contentId;
        item->type = ItemRewardType::Specific;
    }
}

}  // namespace

void InStorePackageGroup::Fields(FieldList& f) {
    GroupObject::Fields(f);
    f("layerId", layerId);
    f("refreshTime", refreshTime);
}

bool InStorePackageGroup::UnifyProductId() const {
    return GlobalConfig::Ins().unifyProductId;
}

void InStorePackageGroup::UpdateLayer() {
    layerId = GroupRefresh::LayerInForce(IAPPackageAsset::Ins());
}

// An unset layer, a layer that is not found and a layer without this package all fall back to the
// package's own bundles.
const std::vector<RewardDetail>& InStorePackageGroup::GetRewards(const IAPPackage& package) const {
    const auto* layer = layerId == kNoId ? nullptr : IAPPackageAsset::Ins().GetIAPGroupLayer(layerId, id);
    const auto* entry = layer ? FindBy(layer->packages, &IAPPackageLayer::iapPackageId, package.id) : nullptr;
    return entry ? entry->rewards : package.rewards;
}

// The promotion end starts out in the past, so the offer is not in promotion until `Activate` sets
// a later end.
InStorePackage::InStorePackage(const IAPPackage& package)
    : DataObject(package), promotionEndTime_(Calendar::Ins().Today().AddDays(-1)), quantity_(package.quantity) {
    if (package.activeOnLoad) Activate();
}

void InStorePackage::Fields(FieldList& f) {
    DataObject::Fields(f);
    f("active", active_);
    f("promotionEndTime", promotionEndTime_);
    f("quantity", quantity_);
    f("purchaseCount", purchaseCount_);
    f("rewards", rewards_);
}

InStorePackageGroupPtr InStorePackage::Group() const {
    return UserStore::Ins().FindGroup(GroupId());
}

bool InStorePackage::DoublesNextBuy() const {
    const InStorePackageGroupPtr group = Group();
    // The count belongs to this record, and a draw makes a new one that starts at 0, so a rotating
    // offer can double again after each draw.
    return group && group->Detail()->x2FirstBuy && purchaseCount_ == 0;
}

double InStorePackage::PromotionLastSeconds() const {
    return Calendar::Ins().Until(promotionEndTime_).TotalSeconds();
}

const std::string& InStorePackage::AvailableProductId() const {
    return InPromotion() ? Detail()->promotionProductId : OriginProductId();
}

RewardDetail InStorePackage::RewardDetail() const {
    if (!rewards_.empty()) return pelora::RewardDetail(rewards_);
    return ConfiguredRewards().empty() ? pelora::RewardDetail() : ConfiguredRewards().front();
}

bool InStorePackage::Activate() {
    if (active_) return false;
    active_ = true;
    // With a duration of 30, an activation at 12:00 gives an end at 12:30.
    if (Detail()->promotedOnActive) promotionEndTime_ = Calendar::Ins().Now().AddMinutes(Detail()->promotionDuration);
    SettleRewards();
    return true;
}

void InStorePackage::UpdateBuy() {
    ++purchaseCount_;
    // A stock of 1 becomes 0, which is sold out, while -1 for unlimited must not be counted down.
    if (quantity_ > 0) --quantity_;
}

void InStorePackage::RefreshRewards() {
    SettleRewards();
    UserStore::Ins().DirtyAndNotify({IdScope(detailId)});
}

const std::vector<RewardDetail>& InStorePackage::ConfiguredRewards() const {
    const InStorePackageGroupPtr group = Group();
    return group ? group->GetRewards(*Detail()) : Detail()->rewards;
}

void InStorePackage::SettleRewards() {
    const IAPPackage& package = *Detail();
    const auto& bundles = ConfiguredRewards();
    // Cleared before the early return, so a package with neither choice nor draw keeps an empty
    // list and reads its configured bundle.
    rewards_.clear();
    if (bundles.empty() || (!package.useMultiRewards && !package.randomOnActive)) return;

    const int chosen = package.useMultiRewards ? Random::Ins().Int(0, std::ssize(bundles)) : 0;
    for (const RewardObject& reward : bundles[chosen].Rewards()) {
        // Cloned because `FixRandomItem` writes to the reward, which would otherwise alter the
        // shared definition.
        rewards_.push_back(reward.OriginReward()->Clone());
        if (package.randomOnActive) FixRandomItem(*rewards_.back());
    }
}

}  // namespace pelora
