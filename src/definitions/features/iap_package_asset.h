#pragma once

#include <string>
#include <vector>

#include "definitions/layers/layered_asset.h"
#include "definitions/records/group_asset.h"
#include "definitions/records/limits.h"
#include "definitions/records/template_name.h"
#include "definitions/rewards/reward_detail.h"

namespace pelora {

struct IAPPackageGroupLayer;

enum class IAPPackageType { Consumable, NonConsumable, Subscription };
constexpr std::string_view EnumNames(IAPPackageType) {
    return "Consumable, NonConsumable, Subscription";
}

/// One offer of the store.
struct IAPPackage : BaseData {
    int groupId = 0;
    IAPPackageType type = IAPPackageType::Consumable;
    std::string productId;
    std::string androidProductId;
    std::string iosProductId;
    /// What the offer is said to be worth.
    float effectiveValue = 0;
    Sprite icon;
    std::string displayName;
    std::string description;
    TemplateName customPrefab;
    /// The stock; -1 is unlimited.
    int quantity = -1;
    bool activeOnLoad = true;
    bool free = false;
    /// Activation starts a promotion.
    bool promotedOnActive = false;
    /// Activation draws the offer's random items.
    bool randomOnActive = false;
    /// Is always among the offers that a limited renewal picks.
    bool showAlways = false;
    std::string promotionProductId;
    std::string promotionTitle;
    std::string promotionDescription;
    Sprite promotionIcon;
    /// In minutes.
    int promotionDuration = 300;
    Sprite decorBackground;
    std::string decorContent;
    /// The discount that is shown, in per cent.
    int saleOff = 0;
    /// Activation picks one of the bundles at random.
    bool useMultiRewards = false;
    std::vector<RewardDetail> rewards{RewardDetail()};
    std::string trackingId;

    IAPPackage() = default;
    IAPPackage(std::string name, int groupId) : BaseData(std::move(name)), groupId(groupId) {}

    /// The id under which the store sells it: the common one or this platform's, as `GlobalConfig` says.
    const std::string& ProductId() const;
    std::string ToString() const { return name + " - " + productId; }
    void Fields(FieldList& f);
};

/// Whether, and how, an offer group is renewed on a timer.
struct RefreshConfig {
    bool enabled = false;
    LimitConfig limit;
    PeriodConfig period;

    void Fields(FieldList& f);
};

struct IAPPackageGroup : BaseData {
    /// The first purchase of each offer grants twice its rewards.
    bool x2FirstBuy = false;
    RefreshConfig refreshConfig;
    bool layerEnabled = false;
    /// Mirrored into the cloud document.
    bool sync = false;

    using BaseData::BaseData;
    void Fields(FieldList& f);
};

/// The offers for players who pass every test of `userStats`.
struct IAPTriggerTargetedContent {
    std::string name;
    std::vector<ComparableValueInt> userStats;
    std::vector<IAPPackageId> contents;

    void Fields(FieldList& f);
};

/// A test of one of the player's stats or currencies.
struct IAPTriggerCondition : ComparableValueInt {
    enum class Scope { UserStat, UserCurrency };
    friend constexpr std::string_view EnumNames(Scope) { return "UserStat, UserCurrency"; }

    Scope scope = Scope::UserStat;

    void Fields(FieldList& f);
};

enum class TriggerType { AllConditionsMatched, AnyConditionMatched };
constexpr std::string_view EnumNames(TriggerType) {
    return "AllConditionsMatched, AnyConditionMatched";
}

/// Pops an offer up when the player enters a location after `frequences` of its `actions`.
struct IAPTrigger : BaseData {
    int locationId = kNoId;
    int frequences = 1;
    /// How often it may fire in one run.
    int sessionEvent = 1;
    TriggerType triggerType = TriggerType::AllConditionsMatched;
    /// Chooses from the first of `targetedContents` that fits the player, not from `nonTargetedPackageIds`.
    bool userTargeted = false;
    std::vector<IAPPackageId> nonTargetedPackageIds;
    std::vector<IAPTriggerTargetedContent> targetedContents;
    std::vector<IAPTriggerCondition> conditions;
    std::vector<int> actions;

    using BaseData::BaseData;
    void Fields(FieldList& f);
};

/// The store's offers, in their groups, and the triggers that pop them up.
class IAPPackageAsset : public BaseGroupAsset<IAPPackageAsset, IAPPackage, IAPPackageGroup>, public LayeredAsset {
public:
    std::vector<IAPTrigger> triggers;

    std::vector<const IAPPackage*> Packages() const { return Datas(); }
    int GetGroupId(const IAPPackage& package) const override { return package.groupId; }

    using BaseGroupAsset::Find;
    /// The offer that a purchase of this product, at its usual or its promotion price, is for.
    const IAPPackage* Find(std::string_view productId) const;
    /// Follows one link to another layer.
    const IAPPackageGroupLayer* GetIAPGroupLayer(int layerId, int groupId) const;

    void Fields(FieldList& f);
};

}  // namespace pelora
