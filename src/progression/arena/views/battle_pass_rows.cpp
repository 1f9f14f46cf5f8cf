/*
 * Draws the rows of the battle pass and hands claims on to the player's pass. A level row keeps
 * only a pointer to its definition and works out its state afresh at each draw, while the final
 * reward and the cell around it follow the pass through FinalRewardWatch.
 */
#include "progression/arena/views/battle_pass_rows.h"

#include "progression/group_scopes.h"
#include "ui/helpers/optional_parts.h"
#include "userdata/profile/user_data.h"

namespace pelora {

void UIBattlePassLevel::SetData(const BattlePassLevel& level) {
    level_ = &level;
    UpdateUI();
}

void UIBattlePassLevel::UpdateUI() const {
    const UserArena& arena = UserArena::Ins();
    const int number = level_->level;
    // With the player on level 5, level 4 is completed and marked as the latest, level 3 is
    // completed only, and level 5 itself is neither.
    const bool completed = number < arena.Level();
    SetPartText(levelText, std::to_string(number));
    ShowPart(unlockNode, completed);
    ShowPart(lastestUnlockNode, arena.Level() == number + 1);
    for (const bool premium : {false, true}) {
        const bool unlocked = completed && (!premium || arena.PaidPremium());
        ShowReward(premium, *arena.GetReward(level_, premium), unlocked, arena.CanClaimReward(number, premium));
    }
}

void UIBattlePassLevel::OnFirstFrame() {
    BindClaims({this, &UIBattlePassLevel::OnClaimedReward}, {this, &UIBattlePassLevel::OnClaimedPremiumReward});
}

void UIBattlePassLevel::Claim(bool premium) const {
    UserArena::Ins().ClaimReward(level_->level, premium);
    UpdateUI();
}

void FinalRewardWatch::OnNotify(IObservable&, const Scopes&) {
    canClaimed_ = UserArena::Ins().CanClaimFinalReward();
    ShowPart(highlightNode, canClaimed_);
}

void FinalRewardWatch::Watch() {
    UserData::Ins().Subscribe(*this, {"Battle Pass", IdScope(ArenaAsset::Ins().requireStatId)});
    // The stat's observers hear of a gain before the pass has counted it.
    UserArena::Ins().Subscribe(*this);
}

void FinalRewardWatch::StopWatching() {
    // Goes through Find with a null check, so that a view disabled when a store is absent just
    // skips it.
    if (auto* profile = LocalData::Find<UserData>()) profile->Unsubscribe(*this);
    if (auto* arena = LocalData::Find<UserArena>()) arena->Unsubscribe(*this);
}

void UIBattlePassFinalReward::OnClaimClicked() {
    UIBaseRewardNode::OnClaimClicked();
    UserArena::Ins().ClaimFinalReward();
}

void UIBattlePassFinalCell::SetData(const BattlePassLevel& level) {
    if (reward) reward->SetReward(level.reward);
}

void UIBattlePassFinalCell::OnDisable() {
    // This override replaces the one in AnimatedRow, which therefore has to be called from here.
    AnimatedRow::OnDisable();
    StopWatching();
}

}  // namespace pelora
