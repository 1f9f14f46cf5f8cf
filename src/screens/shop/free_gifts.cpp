/*
 * Pays out the shop's free coins and the stat packs that are earned by watching an ad. The coin ad
 * and the shop packs draw on one stored count, which TakeAdReward lowers before anything is paid.
 * A change of that count comes back through WatchStat, and the widgets then show or hide their
 * offers. The daily coins hang on quests instead, and the pack of kind LevelPlay pays without
 * touching the count.
 */
#include "screens/shop/free_gifts.h"

#include "board/sound_manager.h"
#include "board/state/currencies.h"
#include "board/state/game_actions.h"
#include "board/state/game_defines.h"
#include "board/state/user_property.h"
#include "progression/quests/user_quest.h"
#include "screens/shop/shop_widgets.h"
#include "screens/tasks/daily_task_manager.h"
#include "screens/watch_stat.h"
#include "ui/collect/collecting_manager.h"
#include "ui/helpers/optional_parts.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

// The packs share this one event, so a listener need not know which pack paid.
struct AdPacks : PerWorld<AdPacks> {
    Event<> onLevelPlayBoostersCollected;
};

bool AdRewardsLeft() {
    return UserProperty::ShopRewardAdsCount() > 0;
}

std::string AdRewardsLeftText() {
    return fmt::format("{} left", UserProperty::ShopRewardAdsCount());
}

// Here and below, what is used up is saved together with what it pays, so that a crash neither pays twice nor takes
// without paying.
bool TakeAdReward() {
    // At a count of 0 nothing is taken, so a late ad callback cannot push the count below zero.
    if (!AdRewardsLeft()) return false;
    UserData::AddStat(UserProperty::kShopRewardAdsCount, -1);
    UserProperty::Save();
    return true;
}

bool DailyCoinsWaiting() {
    // True while at least one of these quests cannot be claimed yet. If all can be claimed the
    // answer is false, and so it is when there are no such quests, as all_of holds for an empty
    // range.
    return !std::ranges::all_of(UserQuest::Ins().FindByAction(GameActions::kFreecoindaily), &Quest::CanClaim);
}

void PayCoins() {
    Coin::AddValue(ShopGiftClaim::kCoins, true);
    PlaySfx(SFXDefine::kCoin);
}

}  // namespace

void ShopGiftClaim::OnCreate() {
    adsFreeCoinBtn->onAdsRewarded.Add(this, &ShopGiftClaim::OnAdsFreeCoinBtnClick);
    dailyFreeCoinBtn->onClick.Add(this, &ShopGiftClaim::OnDailyFreeCoinBtnClick);
}

void ShopGiftClaim::OnEnable() {
    UserQuest::Ins().onGroupRefreshed.Add(WhileEnabled(), [this](QuestGroup&) { CheckCanClaim(); });
    WatchStat(*this, UserProperty::kShopRewardAdsCount, [this] { CheckCanClaim(); });
}

void ShopGiftClaim::CheckCanClaim() const {
    dailyFreeCoinNode->SetActive(DailyCoinsWaiting());
    adsFreeNode->SetActive(AdRewardsLeft());
    SetPartText(amountShopLeftTxt, AdRewardsLeftText());
}

void ShopGiftClaim::OnDailyFreeCoinBtnClick() const {
    if (DailyCoinsWaiting()) {
        // The guard covers both the quest's step and the coins, so it has to be made before either
        // of them.
        const SaveAtOnce together;
        DailyTaskManager::DoDailyTaskGetFreeCoin();
        UserQuest::Ins().Save();
        PayCoins();
    }
    // The gift is hidden whether or not it was paid just now, so a tap on an outdated button also
    // clears it away.
    dailyFreeCoinNode->SetActive(false);
}

void ShopGiftClaim::OnAdsFreeCoinBtnClick() const {
    const SaveAtOnce together;
    if (TakeAdReward()) PayCoins();
}

Event<>& UIStatAdsReward::OnLevelPlayBoostersCollected() {
    return AdPacks::Ins().onLevelPlayBoostersCollected;
}

void UIStatAdsReward::OnCreate() {
    uIRewardAdsButton->onAdsRewarded.Add(
        this, kind_ == Kind::Shop ? &UIStatAdsReward::CollectReward : &UIStatAdsReward::CollectLevelPlayBooster);
}

void UIStatAdsReward::OnEnable() {
    if (kind_ == Kind::Shop) WatchStat(*this, UserProperty::kShopRewardAdsCount, [this] { CheckAdsAmount(); });
}

void UIStatAdsReward::CheckAdsAmount() const {
    const bool left = AdRewardsLeft();
    // While it is enabled, the ad button sets itself by whether there is an ad.
    uIRewardAdsButton->SetEnabled(left);
    // Once disabled, the ad button no longer updates itself, so its last state could still take a
    // tap. It is switched off by hand here.
    if (!left) uIRewardAdsButton->button->SetInteractable(false);
    ShowPart(AdsReadyNode, left);
    ShowPart(AdsNotReadyNode, !left);
    ShowPart(amountFrame, left);
    SetPartText(amountShopLeftTxt, AdRewardsLeftText());
    // Tells the shop's badges to look again, for instance when the count has gone from 1 to 0.
    UIShopNode::OnShopNodeChange()();
}

void UIStatAdsReward::CollectReward() const {
    const SaveAtOnce together;
    if (TakeAdReward()) Grant();
}

void UIStatAdsReward::CollectLevelPlayBooster() const {
    Grant();
    // Raised after the grant, so that listeners already find the new stats.
    OnLevelPlayBoostersCollected()();
}

void UIStatAdsReward::Grant() const {
    // The push and the pop must stay paired around the added stats.
    CollectingManager::PushAllowPopup();
    // Each stat gets the full amount: two stats with an amount of 1 give one of each, not one
    // shared between them.
    for (const UserStatId stat : statIds) UserData::AddStat(stat, amount);
    CollectingManager::PopAllowPopup();
    UserProperty::Save();
}

}  // namespace pelora
