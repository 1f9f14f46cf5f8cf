/*
 * Gives the player a last way out of a full board and ends the run if none is taken. The paid
 * revive, the ad revive and the booster tiles all go through Rescue, which sets rescued_ and hides
 * the popups that were open. The close button walks through currentStage_ instead, until it hides
 * the popup. Both paths meet in OnHide, where rescued_ decides whether GameOverPopup follows.
 */
#include "screens/run/out_of_space_popup.h"

#include "board/boosters/booster_controller.h"
#include "board/game_manager.h"
#include "board/state/currencies.h"
#include "board/state/user_board_save_data.h"
#include "engine/graphics/visual_tweens.h"
#include "progression/offers/user_store.h"
#include "screens/ads/popup_ads.h"
#include "screens/bag_boosters.h"
#include "screens/ingame/level_bar.h"
#include "screens/instance_of.h"
#include "screens/perks/gift_booster_action_mapper.h"
#include "screens/perks/perk_levels.h"
#include "screens/rewarded/ui_custom_reward_ads_button.h"
#include "screens/run/game_over_popup.h"
#include "screens/shop/shop_popups.h"
#include "screens/watch_stat.h"

namespace pelora {
namespace {

constexpr double kFadeSeconds = 0.5;

}  // namespace

OutOfSpacePopup& OutOfSpacePopup::Show() {
    auto& instance = InstanceOf<OutOfSpacePopup>();
    if (!instance) instance = BasePopup::Show<OutOfSpacePopup>(kName, PopupShowMethod::NO_QUEUE);
    return *instance;
}

bool OutOfSpacePopup::AdsAvailable() {
    return PopupAdsHandler::AdsAvailable();
}

void OutOfSpacePopup::OnCreate() {
    Popup::OnCreate();
    closeBtn->onClick.Add(this, &OutOfSpacePopup::OnCloseBtnClick);
    reviveBtn->onClick.Add(this, &OutOfSpacePopup::OnReviveBtnClick);
    reviveBtnAds->onAdsRewarded.Add(this, &OutOfSpacePopup::OnAdsReviveBtnClick);
}

void OutOfSpacePopup::OnShow() {
    Popup::OnShow();
    if (!specialOfferNode) return;
    const InStorePackagePtr offer = UserStore::Ins().Find(specialOfferPackId);
    specialOfferNode->SetActive(offer && offer->Available());
}

void OutOfSpacePopup::Rescue(const std::function<void()>& startBooster) {
    const GameManager& game = GameManager::Ins();
    if (!game.boosters->MakeWay()) return;

    // The booster may open a popup of its own, which has to stay.
    const std::vector<PopupWindow*> open = Popups::Ins().Visible();
    if (!game.boosters->Rescue(startBooster)) return;
    // Has to be set before the popups hide, since OnHide reads it and would otherwise mark the run
    // as over.
    rescued_ = true;
    for (PopupWindow* popup : open) popup->Hide();
}

void OutOfSpacePopup::OnReviveBtnClick() {
    // Exactly kRevivePrice coins are enough; with one fewer the shop opens instead.
    if (Coin::Value() >= GameManager::kRevivePrice)
        return Rescue([] { GameManager::Ins().UseOvenBooster(true, true); });
    StorePopup::Show();
}

void OutOfSpacePopup::OnAdsReviveBtnClick() {
    // Differs from the paid revive in skipping the coin check and in passing false as the second
    // argument.
    Rescue([] { GameManager::Ins().UseOvenBooster(true, false); });
}

void OutOfSpacePopup::OnCloseBtnClick() {
    // Brings a running warning to its end first, so that a quick second tap does not start the
    // next picture over a half-finished fade.
    warning_.Complete();
    // With a score of 0 the first tap hides the popup. With a score above 0 it takes three: Offer
    // to ProgressLoss, ProgressLoss to GiftLoss, then Hide.
    if (currentStage_ == Stage::Offer && UserProperty::Score() > 0) {
        WarnOfProgressLoss();
    } else if (currentStage_ == Stage::ProgressLoss) {
        WarnOfGiftLoss();
    } else {
        Hide();
    }
}

void OutOfSpacePopup::WarnOfProgressLoss() {
    currentStage_ = Stage::ProgressLoss;
    dishPattern->SetActive(false);
    areYouSure->GetNode().SetActive(true);
    warning_ = Sequence(*this)
                   .Append(TweenFade(*areYouSure, 1, kFadeSeconds))
                   .AppendCallback([this] {
                       progressLoss->GetNode().SetActive(true);
                       customFillBar->InitBlink();
                   })
                   .Append(TweenFade(*progressLoss, 1, kFadeSeconds));
}

void OutOfSpacePopup::WarnOfGiftLoss() {
    currentStage_ = Stage::GiftLoss;
    warning_ = TweenFade(*progressLoss, 0, kFadeSeconds).OnComplete([this] {
        progressLoss->GetNode().SetActive(false);
        giftProgress->SetActive(true);
    });
}

void OutOfSpacePopup::OnHide() {
    Popup::OnHide();
    // A rescue clears the flag and leaves early; otherwise the flag is in place before Save runs.
    UserProperty::SetIsGameOver(rescued_ ? 0 : 1);
    if (rescued_) return;
    // The full board was stored with all that its turn paid, before the popup asked.
    UserProperty::Save();
    customFillBar->SetBlinkFlag(false);
    GameOverPopup::Show();
}

void UIOutOfSpaceBooster::OnCreate() {
    button->onClick.Add(this, &UIOutOfSpaceBooster::HandleSelectedBooster);
    SetActiveGO();
}

void UIOutOfSpaceBooster::SetActiveGO() const {
    // Both conditions are read once, as the tile is created. Later changes of the stat reach only
    // the text.
    GetNode().SetActive(StockOf(stat) > 0 && SelectBoosterLocalData::Ins().ContainUserStatID(stat));
}

void UIOutOfSpaceBooster::OnEnable() {
    WatchStat(*this, stat, [this] { SetText(); });
}

void UIOutOfSpaceBooster::SetText() const {
    statAmountText->SetText(std::to_string(StockOf(stat)));
}

void UIOutOfSpaceBooster::HandleSelectedBooster() const {
    GetNode().FindInParents<OutOfSpacePopup>()->Rescue(
        [this] { GiftBoosterActionMapper::HandleUseBoosterAction(stat, false); });
}

void UIOutOfSpaceGiftGrayscale::OnEnable() {
    FollowLevel(this, &UIOutOfSpaceGiftGrayscale::SetActiveGrayscale);
}

void UIOutOfSpaceGiftGrayscale::SetActiveGrayscale() const {
    const int tier = GiftTier();
    // In tier 0 all covers go on and the front one comes off again; in a tier between 0 and
    // kBestGiftTier the back one does. At kBestGiftTier all are off already, and hiding the back
    // one changes nothing.
    for (const Handle<Node>& cover : grayscaleObjects) cover->SetActive(tier < kBestGiftTier);
    (tier == 0 ? grayscaleObjects.front() : grayscaleObjects.back())->SetActive(false);
}

}  // namespace pelora
