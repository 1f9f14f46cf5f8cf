/*
 * Shows points on a bar with a marker for each milestone, and pays a milestone when its marker is
 * pressed. The milestones come first, since they set the range and create the markers; setting the
 * value then updates each marker from the points and from the subclass's record of claims. A press
 * comes back through the marker's callback, is checked against that record, and is paid and
 * recorded together.
 */
#include "progression/milestones/ui_milestones.h"

#include <algorithm>

#include "engine/tween/animator.h"
#include "progression/reward_consumer.h"
#include "ui/helpers/optional_parts.h"
#include "userdata/local_data.h"

namespace pelora {

void UIMilestone::SetData(const PointReward& reward) {
    reward_ = reward;
    SetPartText(pointText, std::to_string(reward.point));
    const std::vector<RewardObject>& prizes = reward_.reward.Rewards();
    if (!prizes.empty()) SetPartSprite(icon, prizes.front().Icon());
}

void UIMilestone::SetUnlocked(bool unlocked) {
    unlocked_ = unlocked;
    UpdateState();
}

void UIMilestone::SetCanClaim(bool canClaim) {
    canClaimed_ = canClaim;
    UpdateState();
}

// Two flags give three states: locked, claimable when unlocked and unclaimed, and claimed when
// unlocked but no longer claimable.
void UIMilestone::UpdateState() const {
    ShowPart(lockNode, !unlocked_);
    ShowPart(canClaimNode, Claimable());
    ShowPart(claimedNode, unlocked_ && !canClaimed_);
    if (!button) return;
    button->SetInteractable(Claimable());
    if (auto* animator = button->GetNode().Get<Animator>()) Claimable() ? animator->Restart() : animator->Rewind();
}

void UIMilestoneBar::ShowMilestones(const std::vector<PointReward>& milestones) {
    // Takes the highest rather than the last, so the list need not be sorted. An empty list must
    // not get here, as the result is dereferenced.
    maxRequired_ = std::ranges::max_element(milestones, {}, &PointReward::point)->point;
    if (progressor) progressor->SetRange(0, maxRequired_);
    markers_.SetList(rewardContainer, milestones, [this](UIMilestone& marker) { PlaceMarker(marker); });
}

void UIMilestoneBar::PlaceMarker(UIMilestone& marker) {
    // Anchored rather than placed, so that it keeps its spot whenever the bar is laid out.
    marker.GetNode().SetAnchor({InverseLerp(0, maxRequired_, marker.Reward().point), 0.5f});
    marker.GetNode().SetAnchoredPosition({});
    marker.onClaimed = {this, &UIMilestoneBar::OnRewardClicked};
}

void UIMilestoneBar::SetValue(int point) {
    SetPartText(progressText, fmt::format("{}/{}", point, maxRequired_));
    if (progressor) progressor->SetValue(point);
    for (const Handle<UIMilestone>& marker : markers_.UIList) {
        marker->SetUnlocked(point >= marker->Reward().point);
        marker->SetCanClaim(IsUnclaimed(marker->Reward().point));
    }
}

void UIMilestoneBar::OnRewardClicked(UIMilestone& marker) {
    // Asks the record and not the marker, so a press after the claim pays nothing.
    if (IsUnclaimed(marker.Reward().point)) DoClaimReward(marker, 1);
}

void UIMilestoneBar::DoClaimReward(UIMilestone& marker, int multiply) {
    // A copy, because the grant may advance a quest, and that binds the markers anew.
    const PointReward milestone = marker.Reward();
    {
        // Keeps the reward and the record of its claim in one save, so that neither is kept
        // without the other.
        const SaveAtOnce together;
        RewardConsumer::ConsumeReward(milestone.reward, multiply);
        RecordClaim(milestone.point);
    }
    marker.SetCanClaim(false);
}

}  // namespace pelora
