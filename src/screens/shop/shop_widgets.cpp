/*
 * Keeps the shop's daily count of ad rewards stocked, and runs the small widgets that show it or a
 * time left. An enabled UIShopNode checks whether the count is due, and a finished refill raises
 * the shared change event, on which the badges look at the count again. The same check runs at
 * login events. UIFakeCountdown restarts itself from the next day's end each time it runs out.
 */
#include "screens/shop/shop_widgets.h"

#include <chrono>

#include "board/state/game_defines.h"
#include "board/state/user_property.h"
#include "board/state/user_save_data.h"
#include "cloud/remote_config.h"
#include "core/core_handler.h"
#include "ui/progress/progress_layout.h"

namespace pelora {
namespace {

constexpr int kDefaultAdRewardsADay = 3;
constexpr int kOfferTimer = 0;

// One task for all the badges of a world, so that two of them enabled together do not start two
// refills.
struct ShopNodes : PerWorld<ShopNodes> {
    Event<> onChange;
    Task<> restocking;
};

// The timer moves first. While the server cannot be reached it stays due, and must not refill the count each time.
Task<> RestockAdRewards(SynchronizableTime& restockTime) {
    co_await GrowTimeHandler::UpdateTimeByDay(restockTime, 1, KeyTimeDefine::kCoinAdsReward);
    // If the timer is still due after the update, it did not move, and the count stays as it was.
    if (restockTime.DiffSeconds() <= 0) co_return;
    // The count is set and not added to, so rewards left over from the day before do not pile up.
    UserProperty::SetShopRewardAdsCount(RemoteConfig::GetInt(RemoteDefine::kCoinAdsAmount, kDefaultAdRewardsADay));
    UserProperty::Save();
    UIShopNode::OnShopNodeChange()();
}

void RestockAdRewardsIfDue() {
    SynchronizableTime& restockTime = UserSaveData::Ins().coinAdsRewardTime;
    Task<>& restocking = ShopNodes::Ins().restocking;
    // While a check is still under way, a new one is dropped, not queued.
    if (!restocking.Done()) return;
    restocking = restockTime.DiffSeconds() <= 0
                     ? RestockAdRewards(restockTime)
                     : GrowTimeHandler::BringBack(restockTime, {PeriodType::Day, 1}, KeyTimeDefine::kCoinAdsReward);
}

}  // namespace

std::string UICountdownTimeExt::HourFormat(double seconds) const {
    // The cast drops the fraction, so 59.9 seconds show as "00m 59s".
    const std::chrono::seconds total(static_cast<std::int64_t>(seconds));
    const auto days = std::chrono::floor<std::chrono::days>(total);
    const std::chrono::hh_mm_ss time(total - days);
    // With this set, 93784 seconds (1 day, 2 hours, 3 minutes, 4 seconds) read "1d 2h"; less than
    // a day reads "0d" and the hours.
    if (setDayFormat) return fmt::format("{}d {}h", days.count(), time.hours().count());
    // A day of 25 hours, or more than a day, counts in hours.
    const auto hours = std::chrono::floor<std::chrono::hours>(total);
    // The same 93784 seconds read "26h 03m" here, while 184 seconds fall through to "03m 04s".
    if (total >= std::chrono::hours(1)) return fmt::format("{}h {:02}m", hours.count(), time.minutes().count());
    return fmt::format("{:02}m {:02}s", time.minutes().count(), time.seconds().count());
}

void UIFakeCountdown::OnEnable() {
    countDownTime->OnEndCountdown.Add(WhileEnabled(), [this] { CountDown(); });
    CountDown();
}

Routine UIFakeCountdown::CountDown() {
    co_await GrowTimeHandler::UpdateTimeByDay(iapTime_, day, kOfferTimer);
    // The wait may outlast the widget's time on screen. If it is disabled by then nothing starts,
    // and OnEnable begins anew.
    if (ActiveAndEnabled()) countDownTime->StartWithDuration(iapTime_.DiffSeconds());
}

void UIRewardDetailExt::SetData(const RewardDetail& rewardDetail) {
    hideGroup->SetActive(isHideReward);
    if (!isHideReward) return UIRewardDetail::SetData(rewardDetail);
    // UIRewardDetail::SetData is skipped in this case, so rewards already shown have to be hidden
    // here.
    for (UIReward* reward : UIRewards()) reward->GetNode().SetActive(false);
}

Event<>& UIShopNode::OnShopNodeChange() {
    return ShopNodes::Ins().onChange;
}

void UIShopNode::OnEnable() {
    OnShopNodeChange().Add(WhileEnabled(), [this] { OnSetShopNode(); });
    // A shop left open across midnight takes up the new day's count with the new day's gift.
    CoreHandler::OnLoginEvent().Add(WhileEnabled(), [](bool) { RestockAdRewardsIfDue(); });
    // The refill may finish much later, so the badge is set from the present count now and again
    // through the change event.
    RestockAdRewardsIfDue();
    OnSetShopNode();
}

void UIShopNode::OnSetShopNode() const {
    node->SetActive(UserProperty::ShopRewardAdsCount() > 0);
}

theme::Placed<UIFakeCountdown> theme::MidnightCountdown(Node& parent) {
    const auto pill = CountdownPill<UICountdownTimeExt>(parent);
    // Stands in until the first time has come in and the countdown starts.
    pill.label->SetText("...");
    auto& countdown = pill.Add<UIFakeCountdown>();
    countdown.countDownTime = pill;
    return Place(countdown);
}

}  // namespace pelora
