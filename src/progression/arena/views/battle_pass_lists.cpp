/*
 * Fills the two scrolling lists of the battle pass from the level definitions and the player's
 * progress. The shared base subscribes to the pass, resets the items at each change and can scroll
 * to the player's level. One list uses holders that swap between a row and the final reward; the
 * other has a template for each kind and reaches its cells through an interface. Both remember
 * level numbers, so that an entrance is not repeated.
 */
#include "progression/arena/views/battle_pass_lists.h"

#include <algorithm>

namespace pelora {
namespace {

/// The levels that have made their entrance in any `UIBattlePassList`.
struct ShownLevels : PerWorld<ShownLevels> {
    std::set<int> animateds;
};

int LevelCount() {
    return static_cast<int>(ArenaAsset::Ins().levels.size());
}

}  // namespace

const BattlePassLevel& BattlePassListBase::LevelAt(int index) {
    return IsFinal(index) ? ArenaAsset::Ins().finalLevel : ArenaAsset::Ins().levels[index];
}

void BattlePassListBase::FocusCurrent(float duration) {
    // Levels count from 1 and items from 0. With 30 levels, level 5 gives item 4, level 31 and
    // above give item 30, which is the final reward, and kNoLevel gives -2, which is raised to 0.
    SmoothScrollTo(std::clamp(UserArena::Ins().Level() - 1, 0, LevelCount()), duration, {.viewportOffset = 0.5f});
}

void BattlePassListBase::OnNotify(IObservable&, const Scopes&) {
    ResetItems(LevelCount() + 1, Position::Keep);
}

void BattlePassListBase::OnFirstFrame() {
    VirtualList::OnFirstFrame();
    // Only OnNotify sets the number of items, so the subscription comes before the jump to a
    // level.
    UserArena::Ins().Subscribe(*this);
    FocusCurrent(0);
}

void UIBattlePassList::OnEnable() {
    // Before the first frame there is nothing to scroll yet, and OnFirstFrame does the same jump
    // itself.
    if (Initialized()) FocusCurrent(0);
}

std::unique_ptr<ViewHolder> UIBattlePassList::CreateViewsHolder(int) {
    return std::make_unique<BattlePassViewHolder>(*this);
}

void UIBattlePassList::UpdateViewsHolder(ViewHolder& holder) {
    auto& item = static_cast<BattlePassViewHolder&>(holder);
    const BattlePassLevel& level = LevelAt(item.itemIndex);
    IsFinal(item.itemIndex) ? item.SetFinalReward(level.reward) : item.SetData(level);
}

void BattlePassViewHolder::CollectViews() {
    row_ = Instantiate(battlePassList_.battlePassLevel, *root).Require<UIBattlePassLevel>();
}

void BattlePassViewHolder::SetData(const BattlePassLevel& level) {
    if (finalReward_) {
        finalReward_->GetNode().SetActive(false);
        // Emptying the handle is what makes the next SetFinalReward build a new view.
        std::exchange(finalReward_, nullptr)->GetNode().Destroy();
    }
    row_->GetNode().SetActive(true);
    row_->SetData(level);
    TakeHeightOf(*row_);
    if (ShownLevels::Ins().animateds.insert(level.level).second) row_->PlayShowAnimation();
}

void BattlePassViewHolder::SetFinalReward(const RewardDetail& reward) {
    row_->GetNode().SetActive(false);
    if (!finalReward_) {
        finalReward_ = Instantiate(battlePassList_.finalReward, *root).Require<UIBattlePassFinalReward>();
        finalReward_->SetReward(reward);
    }
    TakeHeightOf(*finalReward_);
}

void BattlePassViewHolder::TakeHeightOf(const Component& view) const {
    root->SetSize({root->Size().x, view.GetNode().Size().y});
}

void UIBattlePassScroller::OnCreate() {
    onVisibilityChanged.Add(this, &UIBattlePassScroller::OnCellViewVisibilityChanged);
}

void UIBattlePassScroller::OnNotify(IObservable& data, const Scopes& scopes) {
    BattlePassListBase::OnNotify(data, scopes);
    FocusCurrent(0);
}

void UIBattlePassScroller::UpdateViewsHolder(ViewHolder& holder) {
    holder.root->Require<IBattlePassCell>().SetData(LevelAt(holder.itemIndex));
}

void UIBattlePassScroller::OnCellViewVisibilityChanged(ViewHolder& holder, bool visible) {
    // The second value of insert is true only for a number that was not in the set, so a cell that
    // scrolls away and back stays still.
    if (visible && animateds_.insert(LevelAt(holder.itemIndex).level).second) {
        holder.root->Require<AnimatedRow>().PlayShowAnimation();
    }
}

}  // namespace pelora
