#include "progression/tracks/views/ui_stat_progress.h"

#include "progression/tracks/user_progress.h"
#include "userdata/profile/user_data.h"

namespace pelora {

void UIStatProgress::SetData(const StatProgressGroup& group, const ProgressDetail& step) {
    group_ = &group;
    detail_ = &step;
    UpdateUI();
}

bool UIStatProgress::Passed() const {
    const StatProgressGroupDetail& track = *group_->Detail();
    const int value = UserData::Stat(track.bufferedStatId != kNoId ? track.bufferedStatId : track.statId).AsInt();
    return value >= (track.type == StatProgressType::Passive ? detail_->statValue : detail_->requireValue);
}

void UIStatProgress::UpdateUI() {
    SetPartTerm(nameText, detail_->displayName);
    SetPartText(requireValueText, std::to_string(RequireValue()));
    SetUnlockContents(detail_->UnlockContents());
    ShowReward(false, detail_->reward, Passed(), group_->CanClaimReward(*detail_, false));
    ShowReward(true, detail_->premiumReward, Passed() && group_->PaidPremium(), group_->CanClaimReward(*detail_, true));
}

void UIStatProgress::SetUnlockContents(const std::vector<const UnlockContentDetail*>& contents) {
    std::vector<const UnlockContentDetail*> known = contents;
    std::erase(known, nullptr);
    if (unlockContents) unlockContents->SetData(known);
}

void UIStatProgress::Claim(bool premium) {
    UserProgress::Ins().ClaimReward(group_->id, detail_, premium);
    UpdateUI();
}

}  // namespace pelora
