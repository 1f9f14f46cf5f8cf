#pragma once

#include <vector>

#include "definitions/rewards/reward_detail.h"
#include "engine/graphics/image.h"
#include "engine/screens/progress_indicator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "ui/lists/list_container.h"

namespace pelora {

/// The marker of one milestone on a bar of points: locked, claimable or claimed. All its parts may be left out.
class UIMilestone : public BaseUIData<PointReward> {
public:
    const PointReward& Reward() const { return reward_; }
    void SetData(const PointReward& reward) override;
    void SetUnlocked(bool unlocked);
    /// Whether the milestone is still unclaimed.
    virtual void SetCanClaim(bool canClaim);
    bool Claimable() const { return unlocked_ && canClaimed_; }

    Handle<Label> pointText;
    /// Shows the first of the milestone's rewards.
    Handle<Image> icon;
    Handle<Node> lockNode;
    Handle<Node> canClaimNode;
    Handle<Node> claimedNode;
    /// An `Animator` on its node plays while the milestone is claimable.
    Handle<Button> button;
    Callback<UIMilestone&> onClaimed;

private:
    void UpdateState() const;

    PointReward reward_;
    bool unlocked_ = false;
    bool canClaimed_ = false;
};

/// Points as a bar, with a marker at each milestone, which it pays. A subclass says where the claims are recorded.
class UIMilestoneBar : public Component {
public:
    /// The points of the last milestone.
    int MaxRequired() const { return maxRequired_; }
    void SetValue(int point);

    virtual void OnRewardClicked(UIMilestone& marker);
    void DoClaimReward(UIMilestone& marker, int multiply);

    /// These two may be left out.
    Handle<Label> progressText;
    Handle<ProgressIndicator> progressor;
    /// Holds the markers, and is as wide as the bar.
    Handle<Node> rewardContainer;

protected:
    /// There must be one at least.
    void ShowMilestones(const std::vector<PointReward>& milestones);

private:
    virtual bool IsUnclaimed(int milestone) const = 0;
    virtual void RecordClaim(int milestone) = 0;
    void PlaceMarker(UIMilestone& marker);

    UIListContainer<PointReward, UIMilestone> markers_;
    int maxRequired_ = 0;
};

}  // namespace pelora
