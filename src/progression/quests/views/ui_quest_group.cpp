/*
 * Keeps the cells, countdown and point bar of one quest group in step with the player's data. A
 * refresh of the group rebuilds the list of cells, while an update sets the points and sorts the
 * cells that are there. A claim passes through OnQuestClaimed, which notes the cell, so that the
 * points that follow can fly from it to the bar.
 */
#include "progression/quests/views/ui_quest_group.h"

#include "engine/tween/node_tweens.h"
#include "foundation/helpers/list_ext.h"
#include "foundation/scene/pool_system.h"
#include "progression/group_scopes.h"
#include "progression/quests/user_quest.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {
namespace {

constexpr double kFlightSeconds = 0.6;
// Flights overlap: three points start at 0, 0.1 and 0.2 seconds, and the last lands at 0.8.
constexpr double kFlightGap = 0.1;

/// The lower, the earlier in the list.
std::pair<int, float> Rank(const Handle<UIQuest>& cell) {
    const Quest& quest = *cell->Quest();
    const int status = !quest.CanClaim() ? 0 : quest.Claimed() ? 1 : -1;
    // The floor of 1 avoids a division by zero when nothing is required. With equal status, 3 of 4
    // gives -0.75 and so comes before 1 of 4 with -0.25.
    const float done = static_cast<float>(quest.Progress().value) / std::max<std::int64_t>(quest.RequireValue(), 1);
    return {status, -done};
}

}  // namespace

void UIQuestGroup::OnEnable() {
    if (groupId == kNoId) return;
    const auto follow = [this](const std::string& scope, void (UIQuestGroup::*redraw)(BaseUserData&)) {
        UserQuest::Ins().Subscribe(scope, {WhileEnabled(), std::bind_front(redraw, this)}, true);
    };
    // Refresh comes first, because OnGroupUpdated sorts the cells that OnGroupRefeshed lists.
    follow(RefreshScope(groupId), &UIQuestGroup::OnGroupRefeshed);
    follow(IdScope(groupId), &UIQuestGroup::OnGroupUpdated);
}

void UIQuestGroup::FindGroup() {
    group_ = UserQuest::Ins().FindGroup(groupId);
    // Assigned, not added, so finding the same group again does not double the flights.
    if (group_) group_->onPointUpdated = {WhileEnabled(), std::bind_front(&UIQuestGroup::OnPointUpdated, this)};
}

void UIQuestGroup::OnGroupRefeshed(BaseUserData&) {
    FindGroup();
    if (!questContainer) return;
    cells_.destroyRedundant = destroyRedundant;
    // A group that is not found gives an empty list, which clears the cells of an earlier one.
    cells_.SetList(questContainer, group_ ? UserQuest::Ins().FindByGroup(groupId) : QuestList(), [this](UIQuest& cell) {
        cell.AutoConsumeReward = autoConsumeReward;
        cell.onQuestClaimed = {this, &UIQuestGroup::OnQuestClaimed};
    });
    UpdateCountdown();
}

void UIQuestGroup::OnGroupUpdated(BaseUserData&) {
    FindGroup();
    if (!group_) return;
    if (pointProgress) {
        // The milestones go in before the value that is shown against them.
        pointProgress->SetQuestGroup(group_);
        pointProgress->SetValue(group_->Point());
    }
    if (statusSorting) SortCells();
    // A refresh moves the timer only after it has told of the new quests.
    if (questContainer) UpdateCountdown();
}

void UIQuestGroup::UpdateCountdown() const {
    const bool timed = group_ && group_->IsRefreshOnTime();
    ShowPart(refeshTimeText, timed);
    if (timed && refeshTimeText) refeshTimeText->StartWithDuration(group_->LastSeconds());
}

void UIQuestGroup::SortCells() const {
    // UIList can hold more cells than there are quests, and Rank needs a quest in each cell, so
    // only the cells in use are sorted.
    auto bound = ListExt::SubList(cells_.UIList, 0, std::ssize(cells_.List()));
    ListExt::SortAsc(bound, Rank);
    for (int i = 0; i < std::ssize(bound); ++i) bound[i]->GetNode().SetSiblingIndex(i);
}

void UIQuestGroup::OnQuestClaimed(UIQuest& cell) {
    onQuestClaimed(cell);
    // UIQuest reports before it claims, so the cell is known by the time the points arrive.
    questClaimed_ = cell;
}

void UIQuestGroup::OnPointUpdated(int lastPoint, int currentPoint) {
    if (!pointProgress || !pointImage || !questClaimed_ || !questClaimed_->pointRewardText) return;
    // From 10 to 13 points three icons fly; if the points fall, none do.
    for (int i = 0; i < currentPoint - lastPoint; ++i) FlyPoint(kFlightGap * i);
}

void UIQuestGroup::FlyPoint(double delay) {
    const Node& goal = pointImage->GetNode();
    Node& icon = PoolSystem::RequireObject(goal);
    icon.SetParent(&GetNode());
    // A pooled icon may still carry the sprite of an earlier flight.
    icon.Require<Image>().sprite = pointImage->sprite;
    icon.SetLocalScale(goal.LocalScale() * 0.5f);
    icon.SetPosition(questClaimed_->pointRewardText->GetNode().Position());
    TweenMove(icon, goal.Position(), kFlightSeconds).SetDelay(delay).OwnedBy(*this).OnComplete([this, &icon] {
        PoolSystem::ReturnObject(icon);
        if (pointSfx) pointSfx->Play();
    });
}

}  // namespace pelora
