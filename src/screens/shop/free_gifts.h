#pragma once

#include "ads/widgets/ads_buttons.h"
#include "definitions/records/ids.h"
#include "screens/rewarded/ui_custom_reward_ads_button.h"

namespace pelora {

/// The shop's free coins: once a day for nothing, and for an ad while the day's count of ad rewards lasts.
class ShopGiftClaim : public Component {
public:
    static constexpr int kCoins = 100;

    void CheckCanClaim() const;
    void OnDailyFreeCoinBtnClick() const;
    void OnAdsFreeCoinBtnClick() const;

    void OnCreate() override;
    void OnEnable() override;

    Handle<Node> adsFreeNode;
    Handle<UICustomRewardAdsButton> adsFreeCoinBtn;
    Handle<Node> dailyFreeCoinNode;
    Handle<Button> dailyFreeCoinBtn;
    /// Optional.
    Handle<Label> amountShopLeftTxt;
};

/// A pack that adds to some of the player's stats for a rewarded ad.
class UIStatAdsReward : public Component {
public:
    /// The shop's packs share the day's count with its free coins. The pack before a run has no limit.
    enum class Kind { Shop, LevelPlay };

    explicit UIStatAdsReward(Kind kind) : kind_(kind) {}

    static Event<>& OnLevelPlayBoostersCollected();

    void CollectReward() const;
    void CollectLevelPlayBooster() const;
    void CheckAdsAmount() const;

    void OnCreate() override;
    void OnEnable() override;

    std::vector<UserStatId> statIds;
    int amount = 1;
    Handle<UIRewardAdsButton> uIRewardAdsButton;
    /// These are optional, and tell of the day's count.
    Handle<Node> AdsReadyNode;
    Handle<Node> AdsNotReadyNode;
    Handle<Node> amountFrame;
    Handle<Label> amountShopLeftTxt;

private:
    void Grant() const;

    Kind kind_;
};

}  // namespace pelora
