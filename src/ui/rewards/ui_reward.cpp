/*
 * Fills reward views and passes their taps on. The reward is stored as well as drawn, because a
 * tap on the info button reads it back through `Reward()`. A track node's locked, claimable and
 * claimed looks are set independently, so the caller must keep them consistent.
 */
#include "ui/rewards/ui_reward.h"

#include "foundation/helpers/string_ext.h"
#include "ui/helpers/optional_parts.h"
#include "ui/rewards/tooltip.h"

namespace pelora {

void UIReward::SetData(const RewardObject& reward) {
    reward_ = reward;
    // `ShowPicture` replaces the handle and only hides the old copy, so the handle is kept here to
    // destroy it. When an icon is shown instead, the handle is unchanged and the hidden copy
    // stays.
    const Handle<Node> earlierCopy = uiPrefab;
    ShowPicture(reward.Prefab(), reward.Icon());
    if (earlierCopy && earlierCopy != uiPrefab) earlierCopy->Destroy();

    ShowPart(nameText, !nameTextForStatOnly || reward.Type() == RewardType::Stat);
    SetPartText(nameText, StringExt::ToLocalized(reward.DisplayName()));
    SetPartText(amountText, Prefixed(reward.AmountString()));
    // For `None` the button keeps the state it had.
    if (infoButton && reward.Type() != RewardType::None) infoButton->SetInteractable(Tooltip::Handles(reward.Type()));
}

void UIReward::SetData(const CurrencyReward& reward) {
    reward_ = reward;
    SetPartSprite(icon, reward.Icon());
    SetPartText(nameText, reward.DisplayName());
    SetPartText(amountText, reward.AmountString());
}

void UIReward::SetData(const ItemReward& reward) {
    reward_ = reward;
    SetPartSprite(icon, reward.Icon());
    SetPartText(nameText, StringExt::ToLocalized(reward.DisplayName()));
    // Both ends take the prefix: with `prefixX`, an uncertain 5 reads "x0 ~ x5".
    SetPartText(amountText, (reward.probability < 1 ? Prefixed("0 ~ ") : "") + Prefixed(reward.AmountString()));
}

void UIReward::OnCreate() {
    if (infoButton) infoButton->onClick.Add(*this, [this] { Tooltip::ShowReward(*this); });
}

void UIRewardDetail::SetData(const RewardDetail& rewardDetail) {
    rewardDetail_ = rewardDetail;
    listContainer.SetList(GetNode(), rewardDetail_.Rewards());
}

void UIBaseRewardNode::SetUnlocked(bool unlocked) const {
    ShowPart(lockedNode, !unlocked);
}

void UIBaseRewardNode::SetCanClaim(bool canClaim) const {
    ShowPart(claimNode, canClaim);
    if (claimButton) claimButton->SetInteractable(canClaim);
}

void UIBaseRewardNode::SetClaimed(bool claimed) const {
    ShowPart(claimedNode, claimed);
}

void UIBaseRewardNode::SetReward(const RewardDetail& rewardDetail) const {
    if (reward) reward->SetData(rewardDetail);
}

void UIBaseRewardNode::OnFirstFrame() {
    // The call is virtual, so a subclass can override what a tap does.
    if (claimButton) claimButton->onClick.Add(this, &UIBaseRewardNode::OnClaimClicked);
}

}  // namespace pelora
