/*
 * Draws one achievement in a cell, and gives a group as many cells as it lists achievements. All
 * drawing is done in `OnNotify`: subscribing calls it at once, which fills the cell, and a claim
 * later refreshes it by the same way.
 */
#include "progression/achievements/views/ui_achievement.h"

#include "progression/achievements/user_achievement.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {

void UIAchievement::SetData(AchievementPtr achievement) {
    // A cell that is given another achievement leaves the former one first, or notices of both
    // would redraw it.
    if (achievement_) achievement_->Unsubcribe(*this);
    achievement_ = std::move(achievement);
    achievement_->Subscibe(*this);
}

void UIAchievement::Claim() {
    UserAchievement::Ins().Claim(achievement_);
}

void UIAchievement::OnEnable() {
    // The call that comes with subscribing brings the cell up to date with what changed while it
    // was disabled.
    if (achievement_) achievement_->Subscibe(*this);
}

void UIAchievement::OnDisable() {
    if (achievement_) achievement_->Unsubcribe(*this);
}

void UIAchievement::OnNotify(IObservable&, const Scopes&) {
    const AchievementDetail& detail = *achievement_->Detail();
    SetPartText(titleText, detail.name);
    SetPartText(descriptionText, detail.description);
    if (detail.icon) SetPartSprite(icon, detail.icon);
    if (progress) progress->SetProgress(achievement_->Progress(), detail.require.value);
    if (rewardContainer) rewardContainer->SetData(detail.reward);
    if (achievement_->Claimed()) SetPartText(claimedText, "Claimed");
    if (claimButton) claimButton->SetInteractable(achievement_->AwaitsClaim());
}

void UIAchievementGroup::OnCreate() {
    std::vector<UIAchievement*> cells = GetNode().FindAllInChildren<UIAchievement>();
    for (const AchievementPtr& achievement : UserAchievement::Ins().FindByGroup(groupId)) {
        // With one cell and three achievements, the first takes that cell and the other two get
        // copies of it.
        if (cells_.size() == cells.size())
            cells.push_back(&Duplicate(cells.at(0)->GetNode(), &GetNode()).Require<UIAchievement>());
        cells_.emplace_back(cells[cells_.size()]);
        cells_.back()->SetData(achievement);
    }
    // For an empty group this destroys the pattern cell too.
    for (std::size_t i = cells_.size(); i < cells.size(); ++i) cells[i]->GetNode().Destroy();
}

}  // namespace pelora
