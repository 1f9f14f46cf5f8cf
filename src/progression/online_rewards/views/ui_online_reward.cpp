/*
 * Draws the day's ladder, one cell to a rung, from what UserOnlineReward holds. The controller
 * reads the store on each notification and dresses the cells; between notifications, a cell whose
 * countdown ends makes itself claimable. A click passes from the button to the cell's OnClick and
 * on to the controller's event.
 */
#include "progression/online_rewards/views/ui_online_reward.h"

#include "progression/online_rewards/user_online_reward.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {

void UIOnlineReward::OnFirstFrame() {
    if (button) button->onClick.Add(*this, [this] { OnClick(*this); });
}

void UIOnlineReward::OnEnable() {
    if (countDownTime) countDownTime->OnEndCountdown.Add(WhileEnabled(), [this] { OnCountdownEnded(); });
}

void UIOnlineReward::SetData(const OnlineRewardPtr& onlineReward) {
    onlineReward_ = onlineReward;
    const int minutes = onlineReward->Detail()->minutes;
    SetPartParameter(minuteText, "minute", minutes, "Minute " + std::to_string(minutes));
    if (reward) reward->SetData(onlineReward->FirstReward());
    ShowPart(receivedNode, onlineReward->claimed);
}

void UIOnlineReward::SetHighlight(bool highlight) const {
    ShowPart(highlightNode, highlight);
}

void UIOnlineReward::SetCanClaim(bool canClaim) const {
    if (button) button->SetInteractable(canClaim);
}

void UIOnlineReward::SetRemainingTime(float seconds) const {
    ShowPart(countDownTime, seconds > 0);
    if (countDownTime) countDownTime->StartWithDuration(seconds);
}

// Works without asking the store, whose count is only as new as its last update. ClaimReward
// counts again before it pays.
void UIOnlineReward::OnCountdownEnded() {
    ShowPart(countDownTime, false);
    SetData(onlineReward_);
    SetCanClaim(true);
}

void UIOnlineRewardController::OnEnable() {
    // OnNotify reads the remaining time as last counted, so the count is brought up to date before
    // subscribing.
    UserOnlineReward::Ins().UpdateOnlineDuration();
    UserOnlineReward::Ins().Subscribe(*this);
}

void UIOnlineRewardController::OnDisable() {
    if (auto* store = LocalData::Find<UserOnlineReward>()) store->Unsubscribe(*this);
}

void UIOnlineRewardController::OnNotify(IObservable&, const Scopes&) {
    const UserOnlineReward& store = UserOnlineReward::Ins();
    const auto dress = [this, current = store.CurrentReward(),
                        remaining = store.RemainingSeconds()](UIOnlineReward& cell) {
        // Compares objects, not ids: the cells are given the store's own pointers. Once all rungs
        // are claimed, current is null and no cell is highlighted.
        const bool isCurrent = cell.OnlineReward() == current;
        cell.SetHighlight(isCurrent);
        cell.SetCanClaim(isCurrent && remaining <= 0);
        cell.SetRemainingTime(remaining);
        // Cells are dressed again on each notification; without this, handlers would pile up and
        // one click would be reported several times.
        cell.OnClick.Remove(WhileEnabled());
        cell.OnClick.Add(WhileEnabled(), [this](UIOnlineReward& clicked) { OnOnlineRewardClicked(clicked); });
    };
    onlineRewardContainer_.SetList(GetNode(), store.Rewards(), dress);
    if (refreshTime) refreshTime->StartWithDuration(store.LastSeconds());
}

}  // namespace pelora
