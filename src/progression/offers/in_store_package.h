#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definitions/features/iap_package_asset.h"
#include "definitions/records/data_object.h"
#include "userdata/synchronizable_time.h"

namespace pelora {

/// The player's copy of a group of offers: the layer that its rewards come from, and when it next draws its offers.
class InStorePackageGroup : public GroupObject<IAPPackageGroup> {
public:
    InStorePackageGroup() = default;
    /// It starts out due.
    explicit InStorePackageGroup(const IAPPackageGroup& group) : GroupObject(group), refreshTime(group.id) {}

    void Fields(FieldList& f) override;
    std::string ToString() const { return Detail() ? Detail()->name : ""; }

    bool Refreshable() const { return Detail()->refreshConfig.enabled; }
    /// Negative once the draw is due.
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    bool UnifyProductId() const;

    /// Takes the layer that is in force now.
    void UpdateLayer();
    /// The bundles that the group's layer has for the package, or else the package's own.
    const std::vector<RewardDetail>& GetRewards(const IAPPackage& package) const;

    int layerId = kNoId;
    SynchronizableTime refreshTime;

protected:
    const IAPPackageGroup* GetDetail() const override { return IAPPackageAsset::Ins().FindGroup(id); }
};

/// The player's copy of one offer: its stock, its promotion and the rewards that it has settled on. A draw of its
/// group replaces it by a new one. It is observed through `UserStore`, under the package's id.
class InStorePackage : public DataObject<IAPPackage> {
public:
    InStorePackage() = default;
    /// Active at once when the package is `activeOnLoad`.
    explicit InStorePackage(const IAPPackage& package);

    void Fields(FieldList& f) override;

    int GroupId() const { return Detail()->groupId; }
    std::shared_ptr<InStorePackageGroup> Group() const;
    float EffectiveValue() const { return Detail()->effectiveValue; }

    bool Active() const { return active_; }
    /// -1 is unlimited.
    int Quantity() const { return quantity_; }
    int PurchaseCount() const { return purchaseCount_; }
    bool OutStock() const { return quantity_ == 0; }
    bool Available() const { return active_ && !OutStock(); }
    /// Whether the next purchase grants the rewards twice.
    bool DoublesNextBuy() const;

    DateTime PromotionEndTime() const { return promotionEndTime_; }
    double PromotionLastSeconds() const;
    bool InPromotion() const { return PromotionLastSeconds() > 0; }

    const std::string& OriginProductId() const { return Detail()->ProductId(); }
    const std::string& AvailableProductId() const;

    /// What a purchase grants: the rewards settled at activation, or else the first configured bundle.
    pelora::RewardDetail RewardDetail() const;

    /// Starts the promotion and settles the rewards. False when it was active already.
    bool Activate();
    void UpdateBuy();
    /// Settles the rewards anew.
    void RefreshRewards();

protected:
    const IAPPackage* GetDetail() const override { return IAPPackageAsset::Ins().Find(detailId); }

private:
    friend class UserStore;

    const std::vector<pelora::RewardDetail>& ConfiguredRewards() const;
    void SettleRewards();

    bool active_ = false;
    DateTime promotionEndTime_;
    int quantity_ = -1;
    int purchaseCount_ = 0;
    std::vector<std::shared_ptr<BaseReward>> rewards_;
};

using InStorePackagePtr = std::shared_ptr<InStorePackage>;
using InStorePackageGroupPtr = std::shared_ptr<InStorePackageGroup>;

}  // namespace pelora
