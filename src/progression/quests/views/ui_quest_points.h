#pragma once

#include "engine/graphics/image.h"
#include "engine/screens/progress_indicator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "progression/quests/quest_group.h"
#include "ui/lists/list_container.h"

namespace pelora {

/// The marker of one milestone on a group's point bar: locked, claimable or claimed. All its parts may be left out.
class UIQuestPointReward : public BaseUIData<PointReward> {
public:
    const PointReward& Reward() const { return reward_; }
    void SetData(const PointReward& reward) override;
    void SetUnlocked(bool unlocked);
    /// Whether the milestone is still unclaimed.
    void SetCanClaim(bool canClaim);

    /// What a press does. A layout that wants the press to claim binds `ClaimReward` to the button as well.
    void OnClick() const { OnCheckClaimRewardHandle(); }
    void ClaimReward();

    void OnCreate() override;

    Handle<Label> pointText;
    /// Shows the first of the milestone's rewards.
    Handle<Image> icon;
    Handle<Node> lockNode;
    Handle<Node> canClaimNode;
    Handle<Node> claimedNode;
    /// An `Animator` on its node plays while the milestone is claimable.
    Handle<Button> button;
    Handle<Node> notifyObj;

    Callback<UIQuestPointReward&> onClaimed;
    Callback<> OnCheckClaimRewardHandle;
    Callback<> OnClaimRewardHandle;

private:
    bool Claimable() const { return unlocked_ && canClaimed_; }
    void UpdateState() const;

    PointReward reward_;
    bool unlocked_ = false;
    bool canClaimed_ = false;
};

/// A group's points as a bar, with a marker at each milestone.
class UIQuestPointProgress : public Component {
public:
    const QuestGroupPtr& QuestGroup() const { return group_; }
    int MaxRequired() const { return maxRequired_; }

    /// Does nothing for a group without milestones.
    void SetQuestGroup(QuestGroupPtr group);
    void SetValue(int point);

    virtual void OnRewardClicked(UIQuestPointReward& marker);
    void DoClaimReward(UIQuestPointReward& marker, int multiply);

    Handle<Label> progressText;
    Handle<ProgressIndicator> progressor;
    /// Holds the markers, and is as wide as the bar.
    Handle<Node> rewardContainer;

private:
    void PlaceMarker(UIQuestPointReward& marker);

    UIListContainer<PointReward, UIQuestPointReward> markers_;
    QuestGroupPtr group_;
    int maxRequired_ = 0;
};

}  // namespace pelora
