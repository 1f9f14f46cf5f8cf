/*
 * Fills one row of a track from the group and step that SetData stores, and redraws it after each
 * claim. UpdateUI picks the test for a reached step by the track's type, then UpdateUIUncheck
 * fills the texts, the unlocks and both rewards. SetData has to come first, as drawing and
 * claiming use both pointers unchecked.
 */
#include "progression/tracks/views/ui_stat_progress.h"

#include "progression/tracks/user_progress.h"
#include "userdata/profile/user_data.h"

namespace pelora {

void UIStatProgress::SetData(const StatProgressGroup& group, const ProgressDetail& step) {
    group_ = &group;
    detail_ = &step;
    UpdateUI();
}

void UIStatProgress::OnFirstFrame() {
    BindClaims({this, &UIStatProgress::DoClaimReward}, {this, &UIStatProgress::DoClaimPremiumReward});
}

int UIStatProgress::TrackValue() const {
    const StatProgressGroupDetail& track = *group_->Detail();
    return UserData::Stat(track.bufferedStatId != kNoId ? track.bufferedStatId : track.statId).AsInt();
}

void UIStatProgress::UpdateUI() {
    group_->Detail()->type == StatProgressType::Passive ? UpdateUIPassive() : UpdateUIActive();
}

void UIStatProgress::UpdateUIPassive() {
    UpdateUIUncheck(group_->PaidPremium(), TrackValue() >= detail_->statValue);
}

// An active track's value counts points and is held against requireValue; a passive track's value
// is a level and is held against statValue.
void UIStatProgress::UpdateUIActive() {
    UpdateUIUncheck(group_->PaidPremium(), TrackValue() >= detail_->requireValue);
}

void UIStatProgress::UpdateUIUncheck(bool paid, bool passed) {
    SetPartTerm(nameText, detail_->displayName);
    SetPartText(requireValueText, std::to_string(RequireValue()));
    SetUnlockContents(detail_->UnlockContents());
    ShowReward(false, detail_->reward, passed, group_->CanClaimReward(*detail_, false));
    ShowReward(true, detail_->premiumReward, paid && passed, group_->CanClaimReward(*detail_, true));
}

void UIStatProgress::SetUnlockContents(const std::vector<const UnlockContentDetail*>& contents) {
    // Nulls are dropped from a copy, since the caller's list is const.
    std::vector<const UnlockContentDetail*> known = contents;
    std::erase(known, nullptr);
    if (unlockContents) unlockContents->SetData(known);
}

void UIStatProgress::Claim(bool premium) {
    UserProgress::Ins().ClaimReward(group_->id, detail_, premium);
    UpdateUI();
}

}  // namespace pelora
