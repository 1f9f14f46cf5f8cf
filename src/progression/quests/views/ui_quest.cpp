/*
 * Shows one quest in a cell and passes presses on to the claim or the navigation. The quest comes
 * from a list through SetData, or the cell looks it up by questId when enabled and again when the
 * group is refreshed. The cell then observes the quest, and its notices lead to UpdateUI;
 * disabling ends that until the next enable.
 */
#include "progression/quests/views/ui_quest.h"

#include "progression/group_scopes.h"
#include "progression/quests/user_quest.h"
#include "ui/helpers/optional_parts.h"
#include "ui/navigation/navigation_handler.h"

namespace pelora {

void UIQuest::SetData(const QuestPtr& quest) {
    // Leaves the old quest first, or its notices would go on redrawing a cell that shows another.
    if (quest_) quest_->Unsubcribe(*this);
    quest_ = quest;
    if (quest_) {
        quest_->Subscibe(*this);
    } else {
        // Without a quest no notice comes, so the buttons are switched off here. The texts stay as
        // they were.
        UpdateButtons();
    }
}

void UIQuest::OnNotify(IObservable&, const Scopes&) {
    if (quest_) UpdateUI();
}

void UIQuest::OnFirstFrame() {
    if (claimButton) claimButton->onClick.Add(this, &UIQuest::DoClaim);
    if (navigationButton) navigationButton->onClick.Add(this, &UIQuest::DoNavigation);
}

void UIQuest::OnEnable() {
    if (questId.id == kNoId) {
        // A cell in a list keeps its quest while disabled and only has to observe it again.
        if (quest_) quest_->Subscibe(*this);
        return;
    }
    if (const QuestDetail* detail = QuestAsset::Ins().Find(questId)) {
        const auto findAgain = [this](BaseUserData&) { FindOwnQuest(); };
        UserQuest::Ins().Subscribe(RefreshScope(detail->groupId), {WhileEnabled(), findAgain}, false);
    }
    // The first look-up does not wait for a refresh, and is also made when the asset does not know
    // the id.
    FindOwnQuest();
}

void UIQuest::OnDisable() {
    if (quest_) quest_->Unsubcribe(*this);
}

void UIQuest::FindOwnQuest() {
    SetData(UserQuest::Ins().Find(questId));
}

void UIQuest::UpdateUI() {
    const QuestDetail& detail = *quest_->Detail();
    SetPartTerm(nameText, detail.displayName);
    SetPartTerm(descriptionText, detail.description);

    if (progressor) {
        progressor->SetRange(0, quest_->RequireValue());
        progressor->SetValue(quest_->Progress().value);
    }
    if (progress) progress->SetProgress(quest_->Progress().value, quest_->RequireValue());

    ShowPart(pointRewardText, detail.pointEnabled);
    SetPartText(pointRewardText, std::to_string(detail.point));
    if (const RewardDetail* reward = quest_->Reward(); reward && rewardsContainer) rewardsContainer->SetData(*reward);

    ShowPart(claimedNode, quest_->Claimed());
    ShowPart(inProgressNode, !quest_->CanClaim());
    UpdateButtons();
}

void UIQuest::UpdateButtons() const {
    // AwaitsClaim and not CanClaim, because CanClaim can also hold for a quest that has been
    // claimed.
    if (claimButton) claimButton->SetInteractable(quest_ && quest_->AwaitsClaim());
    if (navigationButton) {
        navigationButton->SetInteractable(quest_ && quest_->Detail()->isNavigation && !quest_->CanClaim());
    }
    if (!quest_) return;
    ShowPart(navigationButton, quest_->Detail()->isNavigation);
    const bool hiddenInProgress = hideClaimButtonWhenInProgress && !quest_->CanClaim();
    ShowPart(claimButton, !hiddenInProgress && !(hideClaimButtonWhenClaimed && quest_->Claimed()));
}

void UIQuest::DoClaim() {
    // A copy, since a handler of onQuestClaimed may give the cell another quest; the claim still
    // goes to the one that was pressed.
    const QuestPtr quest = quest_;
    if (!quest || !quest->AwaitsClaim()) return;
    onQuestClaimed(*this);
    if (AutoConsumeReward) UserQuest::DoClaim(quest, 1);
}

void UIQuest::DoNavigation() {
    if (quest_ && quest_->Detail()->isNavigation) NavigationHandler::Ins().DoNavigate(quest_->Detail()->navigationId);
}

}  // namespace pelora
