#pragma once

#include "progression/milestones/ui_milestones.h"
#include "progression/quests/quest_group.h"

namespace pelora {

/// A milestone of a quest group. Its button is dimmed unless it can be claimed.
class UIQuestPointReward : public UIMilestone {
public:
    void SetCanClaim(bool canClaim) override;

    /// What a press does. A layout that wants the press to claim binds `ClaimReward` to the button as well.
    void OnClick() const { OnCheckClaimRewardHandle(); }
    void ClaimReward();

    void OnCreate() override;

    Handle<Node> notifyObj;
    Callback<> OnCheckClaimRewardHandle;
    Callback<> OnClaimRewardHandle;
};

/// The bar of a quest group's points.
class UIQuestPointProgress : public UIMilestoneBar {
public:
    const QuestGroupPtr& QuestGroup() const { return group_; }
    /// Does nothing for a group without milestones.
    void SetQuestGroup(QuestGroupPtr group);

private:
    bool IsUnclaimed(int milestone) const override { return group_->CanClaim(milestone); }
    void RecordClaim(int milestone) override { group_->DoClaim(milestone); }

    QuestGroupPtr group_;
};

}  // namespace pelora
