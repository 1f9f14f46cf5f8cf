/*
 * Dims or lights the button of a milestone as its claim state changes, reports a claim to its
 * listeners, and ties the milestone bar to a quest group.
 */
#include "progression/quests/views/ui_quest_points.h"

#include "engine/graphics/visual_tweens.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {
namespace {

constexpr double kFadeSeconds = 0.1;
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

void UIQuestPointReward::OnCreate() {
    if (button) button->onClick.Add(this, &UIQuestPointReward::OnClick);
}

void UIQuestPointReward::SetCanClaim(bool canClaim) {
    UIMilestone::SetCanClaim(canClaim);
    if (!button) return;
    // Claimable is asked only after the base class has taken in the new state.
    const float alpha = Claimable() ? 1 : kDimmedAlpha;
    if (auto* picture = button->GetNode().FindInChildren<Image>()) TweenFade(*picture, alpha, kFadeSeconds);
    if (auto* label = button->GetNode().FindInChildren<Label>()) TweenFade(*label, alpha, kFadeSeconds);
}

void UIQuestPointReward::ClaimReward() {
    onClaimed(*this);
    OnClaimRewardHandle();
    ShowPart(notifyObj, false);
}

void UIQuestPointProgress::SetQuestGroup(QuestGroupPtr group) {
    // Leaves an earlier group and its milestones in place.
    if (group->Detail()->pointRewards.empty()) return;
    group_ = std::move(group);
    // Reads from group_, as the parameter has been moved from.
    ShowMilestones(group_->Detail()->pointRewards);
}

}  // namespace pelora
