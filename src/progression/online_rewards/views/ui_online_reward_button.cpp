/*
 * Shows the current rung's reward with its countdown and decides what a click does. The rung comes
 * from the store with each notification, while the running time is read from the countdown itself.
 */
#include "progression/online_rewards/views/ui_online_reward_button.h"

#include "progression/online_rewards/user_online_reward.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {

void UIOnlineRewardButton::OnCreate() {
    button->onClick.Add(this, &UIOnlineRewardButton::OnClick);
}

void UIOnlineRewardButton::OnEnable() {
    UserOnlineReward::Ins().UpdateOnlineDuration();
    UserOnlineReward::Ins().Subscribe(*this);
}

void UIOnlineRewardButton::OnDisable() {
    // With nothing to show it has hidden itself, and must hear of the next ladder.
    if (!nextOnlineReward_) return;
    if (auto* store = LocalData::Find<UserOnlineReward>()) store->Unsubscribe(*this);
}

void UIOnlineRewardButton::OnNotify(IObservable&, const Scopes&) {
    const UserOnlineReward& store = UserOnlineReward::Ins();
    nextOnlineReward_ = store.CurrentReward();
    // nextOnlineReward_ has to be set before this, since hiding the node leads to OnDisable, which
    // goes by it to keep the subscription.
    GetNode().SetActive(nextOnlineReward_ != nullptr);
    if (!nextOnlineReward_) return;

    if (reward) reward->SetData(nextOnlineReward_->FirstReward());
    const float remaining = store.RemainingSeconds();
    ShowDue(remaining <= 0);
    countDownTime->Clear();
    countDownTime->StartWithDuration(remaining);
}

void UIOnlineRewardButton::OnLateUpdate() {
    // The store's count stands still between updates, so the view watches its own countdown.
    if (nextOnlineReward_ && countDownTime->Seconds() <= 0) ShowDue(true);
}

void UIOnlineRewardButton::ShowDue(bool due) const {
    ShowPart(highlightNode, due);
    ShowPart(countDownTime, !due);
}

void UIOnlineRewardButton::OnClick() {
    if (!nextOnlineReward_) return;
    if (countDownTime->Seconds() > 0) return HandleOnClick();

    UserOnlineReward& store = UserOnlineReward::Ins();
    // The day's first due reward opens the ladder and clears the flag; the next click on a due
    // reward claims it directly.
    if (!store.FirstTimeReceive()) return store.ClaimReward();
    store.DisableFirstTime();
    HandleOnClick();
}

}  // namespace pelora
