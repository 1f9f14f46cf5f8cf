#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "progression/quests/quest.h"
#include "progression/quests/quest_group.h"
#include "userdata/base_user_data_group.h"
#include "userdata/local_data.h"
#include "userdata/remote/firestore_user_data.h"
#include "userdata/remote/remotable_user_data.h"

namespace pelora {

/// The player's quests and quest groups. It turns game actions and stats into progress, pays claims, and refreshes,
/// retires and activates groups.
///
/// A quest is observed under its detail's id, a group under its id, and a group's list of quests under
/// `RefreshScope` of that id.
class UserQuest
    : public AssetUserDataGroup<
          QuestAsset, RemotableUserDataGroup<FirestoreUserData, Quest, QuestDetail, QuestGroup, QuestGroupDetail>> {
public:
    static UserQuest& Ins() { return LocalData::Get<UserQuest>(); }

    // Progress and claims.

    /// Advances the unclaimed quests that ask for the action, or else exactly those of `listQuest` that accept it.
    static void DoAction(const ActionData& action, std::int64_t value, std::optional<QuestList> listQuest = {});
    /// Does nothing unless the store holds this very quest, complete and unclaimed.
    static void DoClaim(QuestPtr quest, int rewardMultiply);

    /// Claimed or not.
    QuestList FindByAction(int actionId) const;
    /// Both are false for a group that is not held.
    bool HaveReward(int groupId);
    bool HavePointReward(int groupId) const;

    void UpdateQuestByStat(Quest& quest, int statId);
    /// The quest takes the stat's present value at once.
    void RegisterStatHandler(Quest& quest, int statId);
    void UnregisterStatHandler(Quest& quest) { quest.statHandler_.reset(); }

    // Groups.

    /// An id that names no group, or one that is held already, is logged and passed over.
    Task<> ActiveNewGroups(std::vector<int> ids);
    /// On a day that has had its login: makes the timed groups that are missing, and reads the others' timers.
    void UpdateLogin();
    /// Refreshes the timed groups that are due.
    Task<> UpdateNewDayLogin(Callback<> onCompleted);

    Task<> RefreshGroupByTime(QuestGroupPtr group);
    Task<> UpdateRefreshTimeAndNotify(QuestGroupPtr group);
    /// Refreshes or retires a group whose quests are all claimed. One that has refreshed is no longer completed.
    bool UpdateGroupCompleted(QuestGroup& group);
    /// Resets the group and gives it new quests.
    void UpdateNewGroup(QuestGroup& group);
    void CreateQuestsInGroup(QuestGroup& group);
    /// Answers the quests that it added. One that is held already starts afresh.
    QuestList ActiveQuestInGroup(const QuestGroup& group, const std::vector<int>& questIds);
    void DirtyAndNotifyRefreshGroup(QuestGroup& group);

    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    Event<QuestGroup&> onGroupActived;
    /// Its points, its claimed milestones, its completion or its removed quests have changed.
    Event<QuestGroup&> onGroupUpdated;
    Event<QuestGroup&> onGroupRemoved;
    Event<QuestGroup&> onGroupRefreshed;
    /// A claim has brought follow-up quests.
    Event<QuestGroup&, const QuestList&> onGroupActiveNewQuests;
    Event<Quest&> onQuestRemoved;
    /// An action has advanced these quests, or this one has been claimed.
    Event<const QuestList&> onQuestUpdated;

protected:
    bool AutoCreateNewGroup(const QuestGroupDetail& groupDetail) override;
    bool ShouldUpdateGroup(QuestGroup& group) override { return !group.removed; }
    bool CanCreateData(const QuestDetail& detail, QuestGroup& group) override;
    QuestPtr CreateNew(const QuestDetail& detail) override;

private:
    void Advance(const QuestList& candidates, const ActionData& action, std::int64_t value);
    void Claim(const QuestPtr& quest, int rewardMultiply);
    void RemoveQuest(Quest& quest);
    void RemoveQuestsOf(const QuestGroup& group);

    QuestGroupPtr StartGroup(const QuestGroupDetail& groupDetail);
    std::vector<const QuestGroupDetail*> TimedGroupDetails();
    std::vector<const QuestDetail*> PickQuests(QuestGroup& group);
    void CollectLoginQuests(const QuestGroup& group, QuestList& collected);

    void AttachCloudWriters();
    remotedata::RemoteQuestGroup ToRemote(const QuestGroup& group);
    /// Null until the document is open, and while it has no entry for the group.
    remotedata::RemoteQuestGroup* RemoteGroup(int groupId) const;
    void CreateRemoteQuestGroup(QuestGroup& group);
    void WriteQuest(const Quest& quest) const;
    void OnGroupUpdated(QuestGroup& group);
    void OnGroupRemoved(QuestGroup& group);
    void OnGroupActiveNewQuest(QuestGroup& group, const QuestList& quests);
    void OnQuestRemoved(Quest& quest);
    void OnQuestUpdated(const QuestList& quests);
    void MergeGroup(QuestGroup& group, const remotedata::RemoteQuestGroup& entry);
    void MergeQuest(const QuestGroup& group, const remotedata::RemoteQuest& entry);
};

}  // namespace pelora
