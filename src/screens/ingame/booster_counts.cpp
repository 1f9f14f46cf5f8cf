/*
 * Keeps each booster's number and its free-ad mark in step with the stock. A fall is written at
 * once, but a gain leaves the old number standing while a gift flies to the button, and the new
 * one appears when it lands. The flight runs between the view's BeginBoosterGift and
 * EndBoosterGift, so the bag stays open for it.
 */
#include "screens/ingame/booster_counts.h"

#include "board/game_manager.h"
#include "board/state/user_board_save_data.h"
#include "engine/tween/node_tweens.h"
#include "screens/bag_boosters.h"
#include "screens/ingame/ingame_view.h"
#include "screens/watch_stat.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

constexpr float kPunch = 0.1f;
constexpr double kPunchSeconds = 0.3;
constexpr int kPunchVibrato = 2;
constexpr double kLingerSeconds = 0.25;

}  // namespace

void UICustomUserStat::OnEnable() {
    ShowAmount();
    // Taken afresh at each enable. With a stale 1 and a stock that grew to 5 meanwhile, a use down
    // to 4 would pass for a gain.
    currentAmount_ = StockOf(stat);
    WatchStat(*this, stat, [this] { Display(); });
    OnStatChanged(*this, stat, [this] { HandlerAnimation(); });
}

void UICustomUserStat::Reward() const {
    UserData::AddStat(stat, 1);
}

void UICustomUserStat::ShowAmount() const {
    txtAmount->SetText(std::to_string(StockOf(stat)));
}

void UICustomUserStat::Display() const {
    const bool offersAd = StockOf(stat) <= 0 && SelectBoosterLocalData::Ins().ContainUserStatID(stat);
    freeAdsNode->SetActive(offersAd);
    amountNode->SetActive(!offersAd);
}

void UICustomUserStat::HandlerAnimation() {
    const Handle<GameManager> game = GameManager::TryIns();
    if (!game || !game->IsIngame) return;

    const int amount = StockOf(stat);
    // The exchange stores the new amount and yields the old one: from 3 to 2 shows at once, from 2
    // to 3 flies a gift.
    if (amount < std::exchange(currentAmount_, amount)) return ShowAmount();
    IngameView::Ins()->BeginBoosterGift();
    boosterAnimationController->HandleAnimationMoveToBoosterButton(GetNode(), stat,
                                                                   {WhileEnabled(), [this] { OnGiftArrived(); }});
}

Routine UICustomUserStat::OnGiftArrived() {
    co_await TweenPunchScale(GetNode(), kPunch, kPunchSeconds, kPunchVibrato);
    ShowAmount();
    co_await UnscaledSeconds(kLingerSeconds);
    IngameView::Ins()->EndBoosterGift();
}

void UICustomUserStatX2::OnEnable() {
    WatchStat(*this, stat, [this] { Display(); });
}

void UICustomUserStatX2::Reward() const {
    UserData::AddStat(stat, 1);
}

void UICustomUserStatX2::Display() const {
    freeAdsNode->SetActive(StockOf(stat) <= 0);
}

}  // namespace pelora
