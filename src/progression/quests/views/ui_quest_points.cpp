#include "progression/quests/views/ui_quest_points.h"

#include <algorithm>

#include "engine/graphics/visual_tweens.h"
#include "engine/tween/animator.h"
#include "progression/reward_consumer.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {
namespace {

constexpr double kFadeSeconds = 0.1;
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

void UIQuestPointReward::OnCreate() {
    if (button) button->onClick.Add(this, &UIQuestPointReward::OnClick);
}

void UIQuestPointReward::SetData(const PointReward& reward) {
    reward_ = reward;
    SetPartText(pointText, std::to_string(reward.point));
    const std::vector<RewardObject>& prizes = reward_.reward.Rewards();
    if (!prizes.empty()) SetPartSprite(icon, prizes.front().Icon());
}

void UIQuestPointReward::SetUnlocked(bool unlocked) {
    unlocked_ = unlocked;
    ShowPart(lockNode, !unlocked);
    UpdateState();
}

void UIQuestPointReward::SetCanClaim(bool canClaim) {
    canClaimed_ = canClaim;
    UpdateState();
    if (!button) return;
    const float alpha = Claimable() ? 1 : kDimmedAlpha;
    if (auto* picture = button->GetNode().FindInChildren<Image>()) TweenFade(*picture, alpha, kFadeSeconds);
    if (auto* label = button->GetNode().FindInChildren<Label>()) TweenFade(*label, alpha, kFadeSeconds);
}

void UIQuestPointReward::UpdateState() const {
    ShowPart(canClaimNode, Claimable());
    ShowPart(claimedNode, unlocked_ && !canClaimed_);
    if (!button) return;
    button->SetInteractable(Claimable());
    if (auto* animator = button->GetNode().Get<Animator>()) Claimable() ? animator->Restart() : animator->Rewind();
}

void UIQuestPointReward::ClaimReward() {
    onClaimed(*this);
    OnClaimRewardHandle();
    ShowPart(notifyObj, false);
}

void UIQuestPointProgress::SetQuestGroup(QuestGroupPtr group) {
    const std::vector<PointReward>& milestones = group->Detail()->pointRewards;
    if (milestones.empty()) return;
    group_ = std::move(group);
    maxRequired_ = std::ranges::max_element(milestones, {}, &PointReward::point)->point;
    if (progressor) progressor->SetRange(0, maxRequired_);
    markers_.SetList(rewardContainer, milestones, [this](UIQuestPointReward& marker) { PlaceMarker(marker); });
}

void UIQuestPointProgress::PlaceMarker(UIQuestPointReward& marker) {
    // Anchored rather than placed, so that it keeps its spot whenever the bar is laid out.
    marker.GetNode().SetAnchor({InverseLerp(0, maxRequired_, marker.Reward().point), 0.5f});
    marker.GetNode().SetAnchoredPosition({});
    marker.onClaimed = {this, &UIQuestPointProgress::OnRewardClicked};
}

void UIQuestPointProgress::SetValue(int point) {
    SetPartText(progressText, fmt::format("{}/{}", point, maxRequired_));
    if (progressor) progressor->SetValue(point);
    for (const Handle<UIQuestPointReward>& marker : markers_.UIList) {
        marker->SetUnlocked(point >= marker->Reward().point);
        marker->SetCanClaim(group_->CanClaim(marker->Reward().point));
    }
}

void UIQuestPointProgress::OnRewardClicked(UIQuestPointReward& marker) {
    if (group_->CanClaim(marker.Reward().point)) DoClaimReward(marker, 1);
}

void UIQuestPointProgress::DoClaimReward(UIQuestPointReward& marker, int multiply) {
    // A copy, because the grant may advance a quest, and that binds the markers anew.
    const PointReward milestone = marker.Reward();
    RewardConsumer::ConsumeReward(milestone.reward, multiply);
    group_->DoClaim(milestone.point);
    marker.SetCanClaim(false);
}

}  // namespace pelora
