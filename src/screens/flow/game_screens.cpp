/*
 * Passes the board's requests on to the in-game view, the popups, the daily tasks and the ads. It
 * keeps no state: the target is looked up at the time of the call, so the view and the popups may
 * come and go between calls. The booster bag hint and the waiting notice do nothing without a
 * view, while the other calls to the view dereference it at once and need HasIngameView() to be
 * true. CoversBoard() joins ads, the wandering pie and visible popups into one answer.
 */
#include "screens/flow/game_screens.h"

#include "ads/ads.h"
#include "board/effects/collect_card_animation.h"
#include "board/state/game_configs.h"
#include "board/state/user_property.h"
#include "engine/screens/popups.h"
#include "screens/ads/ad_policy.h"
#include "screens/gifts/pickups.h"
#include "screens/gifts/ui_custom_pie_fillbar.h"
#include "screens/ingame/custom_notification.h"
#include "screens/ingame/ingame_view.h"
#include "screens/ingame/level_bar.h"
#include "screens/perks/gift_booster_action_mapper.h"
#include "screens/run/out_of_space_popup.h"
#include "screens/run/use_booster_popup.h"
#include "screens/shop/shop_popups.h"
#include "screens/tasks/daily_task_manager.h"

namespace pelora {

bool GameScreens::HasIngameView() const {
    return static_cast<bool>(IngameView::Ins());
}

void GameScreens::SetActiveTopBottomBar(bool active) {
    IngameView::Ins()->SetActiveTopBottomBar(active);
}

void GameScreens::UnlockProgressText() {
    IngameView::Ins()->levelProgressFillbar->LockProgressText = false;
}

void GameScreens::SetBoosterBagAnimator(bool active) {
    if (const auto view = IngameView::Ins()) view->SetBoosterBagHint(active);
}

void GameScreens::InitUsingBooster() {
    IngameView::Ins()->InitUsingBooster();
}

void GameScreens::ActiveLevelUpIconNoti(int stage) {
    IngameView::Ins()->ActiveLevelUpIconNoti(stage);
}

Vec2 GameScreens::SpawnStarPosition() const {
    return IngameView::Ins()->pieProgressFillbar->spawnStarPosition->Position();
}

// The caller does not own the result; PerkPopup::HandleSelectedPerk() tests it for null before it
// flies a card.
CollectCardAnimation* GameScreens::CollectCardAnim() {
    return IngameView::Ins()->CollectCardAnim.Get();
}

// A paint's or an eraser's instructions name its colour as the perk that gave it did.
void GameScreens::ShowUseBoosterPopup(const BoosterData& booster, ColorType color, bool showPlayerTray) {
    // Stays empty for a booster that is neither a paint nor an eraser, and the booster's own
    // description is then shown instead.
    std::string description;
    if (booster.BoosterStatId == UserProperty::kBoosterPaint) {
        description = GiftBoosterActionMapper::GetPaintBoosterColorDescription(color);
    } else if (booster.BoosterStatId == UserProperty::kBoosterEraser) {
        description = GiftBoosterActionMapper::GetEraserBoosterColorDescription(color);
    }
    UseBoosterPopup::Show(booster, description.empty() ? booster.Description : description, showPlayerTray);
}

void GameScreens::TellBoosterWaits(const BoosterData& booster, ColorType color, bool forTray) {
    const auto view = IngameView::Ins();
    if (!view) return;
    // The eraser's wording is chosen last and wins over the tray's: with forTray set and a slice
    // colour, the notice still names a dish with that glaze. An eraser without a slice colour
    // keeps the general wording.
    std::string awaited = forTray ? "a piece in the tray" : "a dish";
    // A paint's colour is the one that it gives; an eraser's is the one that it takes.
    if (booster.BoosterStatId == UserProperty::kBoosterEraser && IsSliceColor(color))
        awaited = "a dish with " + GiftBoosterActionMapper::GlazeName(color);
    view->notificationsManager->Add({.title = booster.BoosterName,
                                     .description = fmt::format("Waits for {}", awaited),
                                     .properties = {{CustomNotification::kIcon, booster.BoosterIcon}}});
}

void GameScreens::HideTitleLayout(float seconds) {
    if (const auto popup = UseBoosterPopup::Ins()) popup->HideTitleLayout(seconds);
}

void GameScreens::HideUseBoosterPopup() {
    if (const auto popup = UseBoosterPopup::Ins()) popup->Hide();
}

void GameScreens::ShowOutOfSpacePopup() {
    OutOfSpacePopup::Show();
}

void GameScreens::ShowStorePopup() {
    StorePopup::Show();
}

void GameScreens::DoDailyTaskIngameCombo(int combo) {
    DailyTaskManager::DoDailyTaskIngameCombo(combo);
}

void GameScreens::DoDailyTaskWinLevel() {
    // The win is reported before the flag is reset, so that the task still finds the flag as the
    // won level left it.
    DailyTaskManager::DoDailyTaskWinLevel();
    DailyTaskManager::ResetUsingBoosterFlag();
}

void GameScreens::ShowInterAds(const std::string& placement) {
    InterAdsHandler::Ins().ShowInterAds(placement);
}

bool GameScreens::CoversBoard() const {
    if (IsInterstitialShowing() || Ads::IsShowing(AdsType::REWARDED) || Ads::IsShowing(AdsType::RWD_INTER)) return true;
    // A booster's instructions would take away the pie that wanders over the board, before the player could tap it.
    if (FindInScene<UIProgressPieAnim>()) return true;
    // The booster's instructions are left out by name: alone they give false, but another popup
    // visible beside them gives true. With no popup visible the answer is false too.
    return std::ranges::any_of(Popups::Ins().Visible(),
                               [](const PopupWindow* popup) { return popup->Name() != UseBoosterPopup::kName; });
}

bool GameScreens::IsInterstitialShowing() const {
    return Ads::IsShowing(AdsType::INTERSTITIAL);
}

}  // namespace pelora
