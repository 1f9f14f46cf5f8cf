// The quests' part of the player's cloud document.

#include <algorithm>

#include "foundation/helpers/list_ext.h"
#include "progression/cloud_map.h"
#include "progression/quests/user_quest.h"

namespace pelora {

using remotedata::Filled;
using remotedata::RemoteQuest;
using remotedata::RemoteQuestGroup;

namespace {

// Groups are keyed by their id. Both the lookups and the request paths below start from this one
// map.
constexpr CloudMap<RemoteQuestGroup> kQuestGroups{"QuestGroups", &FirestoreUserData::QuestGroups};

std::string QuestsPath(int groupId) {
    return kQuestGroups.PathOf(groupId) + ".Quests";
}

// The previous progress value is not written; `MergeQuest` sets it equal to the progress when the
// entry is read back.
RemoteQuest RemoteQuestOf(const Quest& quest) {
    return {.Id = quest.detailId, .Claimed = quest.Claimed(), .Progress = quest.Progress().value};
}

}  // namespace

// From here on the store's events drive the writes, so a change that raises none of them does not
// reach the document by this way. `OnLoad` attaches the writers only when remote data is stored.
void UserQuest::AttachCloudWriters() {
    onGroupActived.Add(this, &UserQuest::CreateRemoteQuestGroup);
    onGroupRefreshed.Add(this, &UserQuest::CreateRemoteQuestGroup);
    onGroupUpdated.Add(this, &UserQuest::OnGroupUpdated);
    onGroupRemoved.Add(this, &UserQuest::OnGroupRemoved);
    onGroupActiveNewQuests.Add(this, &UserQuest::OnGroupActiveNewQuest);
    onQuestRemoved.Add(this, &UserQuest::OnQuestRemoved);
    onQuestUpdated.Add(this, &UserQuest::OnQuestUpdated);
}

// `Quests` starts as an empty map and not as an absent value, so a group without quests is still
// written with one.
RemoteQuestGroup UserQuest::ToRemote(const QuestGroup& group) {
    RemoteQuestGroup entry{.Id = group.id,
                           .Completed = group.completed,
                           .Point = group.point,
                           .LayerId = group.layerId,
                           .NextRefreshTime = group.refreshTime.LocalTime(),
                           .PointClaimeds = group.pointClaimeds,
                           .RemovedQuests = group.removedQuests,
                           .Quests{std::in_place},
                           .Removed = group.removed};
    for (const QuestPtr& quest : FindByGroup(group.id)) Filled(entry.Quests)[quest->detailId] = RemoteQuestOf(*quest);
    return entry;
}

RemoteQuestGroup* UserQuest::RemoteGroup(int groupId) const {
    return kQuestGroups.Find(RemoteData(), groupId);
}

// Writes the whole entry, so the quests of an earlier round go with the old one.
void UserQuest::CreateRemoteQuestGroup(QuestGroup& group) {
    kQuestGroups.Write(RemoteData(), ToRemote(group));
}

void UserQuest::WriteQuest(const Quest& quest) const {
    RemoteQuestGroup* entry = RemoteGroup(quest.GroupId());
    if (!entry) return;
    // Updates the document held in memory and queues the same value, so that later lookups agree
    // with what is sent.
    const RemoteQuest& written = Filled(entry->Quests)[quest.detailId] = RemoteQuestOf(quest);
    RemoteData()->AddRequest(QuestsPath(quest.GroupId()), quest.detailId, written);
}

// Each assignment inside a call changes the entry in memory and passes on the value to be sent.
// The refresh time is not among these fields; it goes out with the whole entry in
// `CreateRemoteQuestGroup`.
void UserQuest::OnGroupUpdated(QuestGroup& group) {
    RemoteQuestGroup* entry = RemoteGroup(group.id);
    if (!entry) return;
    const std::string path = kQuestGroups.PathOf(group.id);
    RemoteData()->AddRequest(path, "Completed", entry->Completed = group.completed);
    RemoteData()->AddRequest(path, "Point", entry->Point = group.point);
    RemoteData()->AddRequest(path, "PointClaimeds", entry->PointClaimeds = group.pointClaimeds);
    RemoteData()->AddRequest(path, "RemovedQuests", entry->RemovedQuests = group.removedQuests);
}

// The entry stays as a marker: `MergeGroup` reads its flag and retires the group again at the next
// sync. `Completed` was already written by the `onGroupUpdated` that `UpdateGroupCompleted` raises
// first, and the sync needs it to find the groups that should follow.
void UserQuest::OnGroupRemoved(QuestGroup& group) {
    RemoteQuestGroup* entry = RemoteGroup(group.id);
    if (!entry) return;
    entry->Removed = true;
    entry->Quests.emplace();
    entry->PointClaimeds.emplace();
    entry->RemovedQuests.emplace();
    RemoteData()->AddRequest(kQuestGroups.PathOf(group.id), *entry);
}

void UserQuest::OnGroupActiveNewQuest(QuestGroup&, const QuestList& quests) {
    for (const QuestPtr& quest : quests) WriteQuest(*quest);
}

void UserQuest::OnQuestRemoved(Quest& quest) {
    RemoteQuestGroup* entry = RemoteGroup(quest.GroupId());
    // The refresh that the claim set off may have drawn the same quest anew, and that one must stay.
    if (!entry || Contains(quest.detailId)) return;
    Filled(entry->Quests).erase(quest.detailId);
    // Queues the remaining map as a whole, now without the quest.
    RemoteData()->AddRequest(QuestsPath(quest.GroupId()), entry->Quests);
}

// Quests may come from several groups, so they are sorted by group first and each entry is handled
// by itself.
void UserQuest::OnQuestUpdated(const QuestList& quests) {
    for (const auto& [groupId, members] : ListExt::ToListMap(quests, &Quest::GroupId)) {
        RemoteQuestGroup* entry = RemoteGroup(groupId);
        if (!entry || !FindGroup(groupId)) continue;

        bool gainedQuest = false;
        for (const QuestPtr& quest : members) {
            // `second` is true when the entry had no such quest. The `|=` does not cut the loop
            // short, so every quest is stored before the entry is sent.
            gainedQuest |= Filled(entry->Quests).insert_or_assign(quest->detailId, RemoteQuestOf(*quest)).second;
        }
        if (gainedQuest) {
            // One quest that is new to the entry sends the whole group, which already covers the
            // others.
            RemoteData()->AddRequest(kQuestGroups.PathOf(groupId), *entry);
            continue;
        }
        for (const QuestPtr& quest : members) {
            // A claimed quest that is to be removed is not written singly, because `Claim` goes on
            // to take it out of the entry.
            if (!quest->Claimed() || !quest->Detail()->removeOnClaimed) WriteQuest(*quest);
        }
    }
}

// Builds the groups' part from the local store alone and replaces whatever map was there.
void UserQuest::OnRemoteDataCreated(FirestoreUserData& document) {
    auto& entries = document.QuestGroups.emplace();
    for (const auto& [groupId, group] : groups) entries[groupId] = ToRemote(*group);
    kQuestGroups.WriteAll(document);
}

// For a group that the document knows, its entry overrides the local state; local groups that it
// lacks are added to it. Entries whose group is no longer configured are dropped at the end. A
// document without any groups is filled as a new one would be.
void UserQuest::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.QuestGroups || document.QuestGroups->empty()) return OnRemoteDataCreated(document);
    auto& entries = *document.QuestGroups;

    std::vector<int> stale;
    std::vector<int> owed;
    // A copy, because merging a group may write to its entry.
    for (const auto& [key, entry] : OrderedMap<int, RemoteQuestGroup>(entries)) {
        const QuestGroupDetail* groupDetail = FindGroupDetail(entry.Id);
        if (!groupDetail) {
            stale.push_back(key);
            continue;
        }
        MergeGroup(*GetOrCreateGroup(*groupDetail), entry);
        if (!entry.Completed) continue;
        for (const int id : groupDetail->activeOnCompleteds) {
            // If group 3 is completed and should start group 4, then 4 is owed only when neither
            // the store nor the document has it. An entry for 4 is merged by this same loop,
            // perhaps later, and starting it here would discard that progress.
            if (!FindGroup(id) && !entries.contains(id)) owed.push_back(id);
        }
    }

    // A change of a stat is never written to its quest's entry, so the entry may lag behind.
    for (const auto& [detailId, quest] : datas) {
        // An entry with progress 4 and a stat of 9 gives 9. The merge alone does not read the stat
        // again for a quest whose handler is already registered.
        if (quest->FollowsStat()) UpdateQuestByStat(*quest, quest->StatRequire().statId);
    }
    dirty = true;

    ActiveNewGroups(owed);
    for (const auto& [groupId, group] : groups) {
        if (!entries.contains(groupId)) CreateRemoteQuestGroup(*group);
    }
    for (const int key : stale) entries.erase(key);
    if (!stale.empty()) kQuestGroups.WriteAll(document);
}

// Takes the entry's values even where the local ones are further on. A removed group ends here
// without quests, whatever its entry lists.
void UserQuest::MergeGroup(QuestGroup& group, const RemoteQuestGroup& entry) {
    group.removed = entry.Removed;
    group.completed = entry.Completed;
    group.point = entry.Point;
    group.pointClaimeds = entry.PointClaimeds.value_or(std::vector<int>());
    group.removedQuests = entry.RemovedQuests.value_or(std::vector<int>());
    group.refreshTime.SetLocalTime(entry.NextRefreshTime.ToLocal());
    if (group.removed) return RemoveQuestsOf(group);

    const auto written = entry.Quests.value_or(OrderedMap<int, RemoteQuest>());
    // Written quests are merged first, so the loop below has only local extras to settle: each is
    // either added to the document or removed.
    for (const auto& [key, quest] : written) MergeQuest(group, quest);

    for (const QuestPtr& quest : QuestList(FindByGroup(group.id))) {
        if (written.contains(quest->detailId)) continue;
        // In a group that is never drawn anew, such a quest has come with an update of the game.
        if (!group.Detail()->refreshConfig.Enabled() && CanCreateData(*quest->Detail(), group)) {
            WriteQuest(*quest);
        } else {
            RemoveQuest(*quest);
        }
    }
}

// Skips a quest that is no longer configured or now belongs to another group. The fields are set
// directly, so no notification goes out for each quest, and the equal pair of values shows no
// fresh progress.
void UserQuest::MergeQuest(const QuestGroup& group, const RemoteQuest& entry) {
    const QuestDetail* detail = FindDetail(entry.Id);
    if (!detail || detail->groupId != group.id) return;
    // `CreateNew` may already have set progress from a stat; the entry's value replaces it until
    // the sync reads the stats again.
    if (!Contains(entry.Id)) Add(CreateNew(*detail));
    Quest& quest = *Find(entry.Id);
    quest.progress_ = {entry.Progress, entry.Progress};
    quest.claimed_ = entry.Claimed;
}

}  // namespace pelora
