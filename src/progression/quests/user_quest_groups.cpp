// The life of a quest group: activation, the login passes, refreshes and retirement.

#include <algorithm>

#include "engine/core/log.h"
#include "progression/group_refresh.h"
#include "progression/group_scopes.h"
#include "progression/quests/user_quest.h"

namespace pelora {

// Starts the groups one after another and credits today's login to all of them at the end. The ids
// are taken by value because the body can suspend while it is still going through them.
Task<> UserQuest::ActiveNewGroups(std::vector<int> ids) {
    if (ids.empty()) co_return;
    QuestList loginQuests;
    for (const int id : ids) {
        const QuestGroupDetail* groupDetail = FindGroupDetail(id);
        if (!groupDetail) {
            Log::Error("Can not active quest group id {} because group id not exists!", id);
        } else if (FindGroup(id)) {
            Log::Error("Can not active quest group id {} because group already active!", id);
        } else {
            const QuestGroupPtr group = StartGroup(*groupDetail);
            if (group->IsRefreshOnTime()) co_await RefreshGroupByTime(group);
            // Must follow the refresh, which replaces the quests that `StartGroup` made; collected
            // earlier, the list would hold quests that the store has dropped.
            CollectLoginQuests(*group, loginQuests);
        }
    }
    // Passing the list keeps the login from being counted again for quests that were already
    // there, even when the list is empty.
    DoAction(ActionDefinition::LoginDayAction(), 1, std::move(loginQuests));
}

void UserQuest::UpdateLogin() {
    QuestList loginQuests;
    for (const QuestGroupDetail* groupDetail : TimedGroupDetails()) {
        if (const QuestGroupPtr held = FindGroup(groupDetail->id)) {
            // Only for the sake of the countdowns: a group that is due waits for the next new day.
            GroupRefresh::IsDue(held->refreshTime, groupDetail->refreshConfig.period, *this);
        } else if (groupDetail->activeOnLoad) {
            const QuestGroupPtr group = StartGroup(*groupDetail);
            // Only the timer has to move on, since the quests have just been made. Left due, the
            // group would have them replaced at the next new-day pass.
            UpdateRefreshTimeAndNotify(group);
            CollectLoginQuests(*group, loginQuests);
        }
    }
    DoAction(ActionDefinition::LoginDayAction(), 1, std::move(loginQuests));
}

// A timed group that does not start on load is refreshed only if the player already holds it. The
// groups are handled in turn, and the callback runs after the last, even when there was none to
// refresh.
Task<> UserQuest::UpdateNewDayLogin(Callback<> onCompleted) {
    for (const QuestGroupDetail* groupDetail : TimedGroupDetails()) {
        if (!groupDetail->activeOnLoad && !FindGroup(groupDetail->id)) continue;
        co_await RefreshGroupByTime(GetOrCreateGroup(*groupDetail));
    }
    onCompleted();
}

Task<> UserQuest::RefreshGroupByTime(QuestGroupPtr group) {
    if (group->removed) co_return;
    const bool due = co_await GroupRefresh::IsDue(group->refreshTime, group->Detail()->refreshConfig.period, *this);
    // The group is checked again because a claim may have retired it during the wait.
    if (due && !group->removed) {
        UpdateNewGroup(*group);
        UpdateRefreshTimeAndNotify(group);
    } else {
        group->Notify();
    }
}

Task<> UserQuest::UpdateRefreshTimeAndNotify(QuestGroupPtr group) {
    // Announces the new quests at once, without waiting for the next refresh time to be worked
    // out.
    DirtyAndNotifyRefreshGroup(*group);
    co_await GroupRefresh::MoveOn(group->refreshTime, group->Detail()->refreshConfig.period);
    // The record written so far holds the time that fell due, and the next start would take that back.
    CreateRemoteQuestGroup(*group);
    DirtyAndNotify({IdScope(group->id)});
}

// A group without quests counts as completed, which is how one finishes whose last quest was
// removed by its claim.
bool UserQuest::UpdateGroupCompleted(QuestGroup& group) {
    group.completed = std::ranges::all_of(FindByGroup(group.id), &Quest::Claimed);
    if (group.completed) {
        // Raised before the refresh or removal, so that listeners still see the finished round
        // with its points and `completed` set.
        onGroupUpdated(group);
        group.Notify();
        if (group.IsRefreshOnCompleted()) {
            UpdateNewGroup(group);
            DirtyAndNotifyRefreshGroup(group);
        } else if (group.RemoveOnCompleted()) {
            group.removed = true;
            group.pointClaimeds.clear();
            RemoveQuestsOf(group);
            onGroupRemoved(group);
        }
        dirty = true;
    }
    group.Notify();
    // False after a refresh, because `Reset` has cleared the flag; `Claim` then starts no
    // follow-up groups. A group that is retired, or simply stays, answers true.
    return group.completed;
}

// The old quests must go before the new ones are made, as both rounds may contain the same ids.
// Marking the store dirty and notifying are left to the callers.
void UserQuest::UpdateNewGroup(QuestGroup& group) {
    group.Reset();
    group.layerId = GroupRefresh::LayerInForce(QuestAsset::Ins());
    RemoveQuestsOf(group);
    CreateQuestsInGroup(group);
}

void UserQuest::CreateQuestsInGroup(QuestGroup& group) {
    for (const QuestDetail* detail : PickQuests(group)) Add(CreateNew(*detail));
}

// An empty slot in the list, `kNoId`, is passed over silently, while an unknown quest or one of
// another group is logged. A held quest with progress 4 is replaced by a new object and loses that
// progress.
QuestList UserQuest::ActiveQuestInGroup(const QuestGroup& group, const std::vector<int>& questIds) {
    QuestList added;
    for (const int id : questIds) {
        if (id == kNoId) continue;
        const QuestDetail* detail = FindDetail(id);
        if (!detail || detail->groupId != group.id) {
            Log::Error("Quest {} cannot follow, because it is no quest of group {}", id, group.id);
            continue;
        }
        if (const QuestPtr held = Find(id)) RemoveQuest(*held);
        Add(added.emplace_back(CreateNew(*detail)));
    }
    if (!added.empty()) Notify({RefreshScope(group.id)});
    return added;
}

void UserQuest::DirtyAndNotifyRefreshGroup(QuestGroup& group) {
    DirtyAndNotify({IdScope(group.id), RefreshScope(group.id)});
    onGroupRefreshed(group);
}

QuestGroupPtr UserQuest::StartGroup(const QuestGroupDetail& groupDetail) {
    const QuestGroupPtr group = GetOrCreateGroup(groupDetail);
    UpdateNewGroup(*group);
    DirtyAndNotify({RefreshScope(group->id)});
    // Comes after the quests are in place, because the cloud writer copies them into the group's
    // new entry.
    onGroupActived(*group);
    return group;
}

std::vector<const QuestGroupDetail*> UserQuest::TimedGroupDetails() {
    return ListExt::FindAll(GroupDetails(), [](const QuestGroupDetail* groupDetail) {
        return groupDetail->refreshConfig.type == QuestRefeshType::OnTime;
    });
}

// The slot rule goes before the limit: a refreshing slot group with a `maxQuest` of 3 is still
// drawn by slot. A group that does not refresh, or has no limit, takes every quest that
// `CanCreateData` admits.
std::vector<const QuestDetail*> UserQuest::PickQuests(QuestGroup& group) {
    const std::vector<const QuestDetail*> details = FindDetailsByGroup(group.id);
    const QuestRefreshConfig& refresh = group.Detail()->refreshConfig;
    if (refresh.Enabled() && group.Detail()->type == QuestGroupType::Slot) {
        return GroupRefresh::DrawOnePerSlot(details);
    }
    if (refresh.Enabled() && refresh.maxQuest > 0) return GroupRefresh::Draw(details, refresh.maxQuest);
    return ListExt::FindAll(details, [&](const QuestDetail* detail) { return CanCreateData(*detail, group); });
}

// A group that starts after today's login has been counted is owed that login.
void UserQuest::CollectLoginQuests(const QuestGroup& group, QuestList& collected) {
    // The action id has to be tested here, because `DoAction` does not test it for a list that it
    // is given.
    for (const QuestPtr& quest : FindByGroup(group.id)) {
        if (quest->ActionRequire().action.id == ActionDefinition::kLoginDay) collected.push_back(quest);
    }
}

}  // namespace pelora
