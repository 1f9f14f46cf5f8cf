#pragma once

#include "engine/screens/progress_indicator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "progression/quests/quest.h"
#include "ui/lists/list_container.h"
#include "ui/progress/ui_progress.h"
#include "ui/rewards/ui_reward.h"

namespace pelora {

/// The cell of one quest, which follows it while enabled. All its parts may be left out, and without a quest it does
/// nothing. An override of any hook calls its base.
class UIQuest : public BaseUIData<QuestPtr>, public IObserver {
public:
    /// Null while there is none to show.
    const QuestPtr& Quest() const { return quest_; }

    void SetData(const QuestPtr& quest) override;
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Is only called while there is a quest.
    virtual void UpdateUI();
    virtual void DoClaim();
    virtual void DoNavigation();

    /// When set, the cell finds this quest by itself, and again whenever its group gets new quests.
    QuestId questId = kNoId;
    Handle<Label> nameText;
    Handle<Label> descriptionText;
    Handle<Label> pointRewardText;
    Handle<ProgressIndicator> progressor;
    Handle<UIProgress> progress;
    Handle<UIRewardDetail> rewardsContainer;
    Handle<Button> claimButton;
    Handle<Button> navigationButton;
    bool hideClaimButtonWhenInProgress = false;
    bool hideClaimButtonWhenClaimed = false;
    Handle<Node> claimedNode;
    Handle<Node> inProgressNode;

    /// Without it a press only reports the claim.
    bool AutoConsumeReward = true;
    /// Before the claim is made.
    Callback<UIQuest&> onQuestClaimed;

private:
    void FindOwnQuest();
    void UpdateButtons() const;

    QuestPtr quest_;
};

}  // namespace pelora
