/*
 * Turns reported actions and stat changes into quest progress, and pays out quests that are
 * claimed. An action goes through `DoAction` to `Advance`, which updates the quests first and
 * raises the store's events afterwards; a stat reaches its quest through a subscription that the
 * quest owns. A claim passes the checks of `DoClaim`, then `Claim` marks, pays and possibly
 * completes the group in a fixed order. When remote data is stored, the cloud writers listen to
 * the same events.
 */
#include "progression/quests/user_quest.h"

#include <algorithm>

#include "definitions/settings/global_config.h"
#include "foundation/helpers/list_ext.h"
#include "progression/action_report.h"
#include "progression/group_scopes.h"
#include "progression/reward_consumer.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::ranges::count(list, value) == 0) list.push_back(value);
}

}  // namespace

void UserQuest::OnLoad() {
    BaseUserDataGroup::OnLoad();
    for (const auto& [detailId, quest] : datas) {
        // The handler is not among a quest's saved fields, so a quest read from the save has to be
        // registered again.
        if (quest->FollowsStat()) RegisterStatHandler(*quest, quest->StatRequire().statId);
    }
    if (GlobalConfig::Ins().StoreRemoteData()) AttachCloudWriters();
}

// An empty list differs from none: it advances nothing, while a missing one makes the store search
// by action id. A given list is checked neither for the id nor for claimed quests.
void UserQuest::DoAction(const ActionData& action, std::int64_t value, std::optional<QuestList> listQuest) {
    if (!listQuest) {
        listQuest = Ins().FindByAction(action.id);
        std::erase_if(*listQuest, [](const QuestPtr& quest) { return quest->Claimed(); });
    }
    Ins().Advance(*listQuest, action, value);
}

void UserQuest::Advance(const QuestList& candidates, const ActionData& action, std::int64_t value) {
    QuestList progressed;
    Scopes groupScopes;
    std::vector<QuestGroupPtr> gainedPoints;
    for (const QuestPtr& quest : candidates) {
        dirty = true;
        if (!quest->Accepts(action)) continue;
        quest->AddProgress(value);

        const QuestGroupPtr group = quest->QuestGroup();
        // Here the quest claims itself and pays in points. With 3 required and 2 done, a value of
        // 1 claims it; later actions find it claimed, so the points are added once.
        if (group && group->Detail()->pointAutoClaimed && quest->Detail()->pointEnabled && quest->AwaitsClaim()) {
            quest->SetClaimed(true);
            group->AddPoint(quest->Detail()->point);
            AddOnce(gainedPoints, group);
        }
        quest->Notify();
        progressed.push_back(quest);
        AddOnce(groupScopes, IdScope(quest->GroupId()));
    }

    // Raised after the loop, so that listeners find every quest and point total up to date, and a
    // group with several advanced quests is announced once.
    Notify(groupScopes);
    for (const QuestGroupPtr& group : gainedPoints) onGroupUpdated(*group);
    if (!progressed.empty()) onQuestUpdated(progressed);
}

void UserQuest::DoClaim(QuestPtr quest, int rewardMultiply) {
    // Compares the object and not just the id, so a quest kept from before a refresh cannot be
    // claimed in place of its successor.
    if (!quest || Ins().Find(quest->detailId) != quest || !quest->AwaitsClaim()) return;
    // An update of the game may have moved the quest to a group that the player does not hold.
    if (quest->QuestGroup()) Ins().Claim(quest, rewardMultiply);
}

void UserQuest::Claim(const QuestPtr& quest, int rewardMultiply) {
    const QuestDetail& detail = *quest->Detail();
    const QuestGroupPtr group = quest->QuestGroup();
    const QuestGroupDetail& groupDetail = *group->Detail();
    // The claim and its reward, or neither: a crash between the two would lose the reward or pay it again.
    const SaveAtOnce together;

    quest->SetClaimed(true);
    ActionReport::Send(ActionDefinition::CompleteQuestAction(group->id), 1);
    // Follow-ups must join before the completion check below, or a group whose other quests are
    // all claimed would count as finished.
    const QuestList followUps = ActiveQuestInGroup(*group, detail.activeOnCompleteds);
    if (detail.removeOnClaimed) {
        group->removedQuests.push_back(detail.id);
        RemoveQuest(*quest);
        Notify({RefreshScope(group->id)});
    }
    onQuestUpdated({quest});

    // Points and reward come before `UpdateGroupCompleted`, because a refresh there resets the
    // points and may change the layer that `GetReward` reads.
    if (groupDetail.pointEnabled) group->AddPoint(detail.point);
    if (!groupDetail.pointEnabled || !groupDetail.pointRewardOnly) {
        RewardConsumer::ConsumeReward(group->GetReward(*quest), rewardMultiply);
    }
    if (UpdateGroupCompleted(*group) && !groupDetail.activeOnCompleteds.empty()) {
        ActiveNewGroups(groupDetail.activeOnCompleteds);
    }
    Save();

    // A retired group's cloud entry has just been emptied, and the events below would write to it
    // again.
    if (group->removed) return;
    if (!followUps.empty()) onGroupActiveNewQuests(*group, followUps);
    if (groupDetail.pointEnabled || detail.removeOnClaimed) onGroupUpdated(*group);
    if (detail.removeOnClaimed) onQuestRemoved(*quest);
}

QuestList UserQuest::FindByAction(int actionId) const {
    QuestList found;
    for (const auto& [detailId, quest] : datas) {
        if (quest->ContainsAction(actionId)) found.push_back(quest);
    }
    return found;
}

bool UserQuest::HaveReward(int groupId) {
    return FindGroup(groupId) && std::ranges::any_of(FindByGroup(groupId), &Quest::AwaitsClaim);
}

// With 50 points and milestones at 20 and 60, the answer is true until 20 has been claimed. A
// milestone is identified by its point value.
bool UserQuest::HavePointReward(int groupId) const {
    const QuestGroupPtr group = FindGroup(groupId);
    if (!group || !group->Detail()->pointEnabled) return false;
    return std::ranges::any_of(group->Detail()->pointRewards, [&](const PointReward& milestone) {
        return milestone.point <= group->point && group->CanClaim(milestone.point);
    });
}

// A stat that falls from 7 to 4 leaves the progress at 7, since `UpdateProgress` never lowers it.
void UserQuest::UpdateQuestByStat(Quest& quest, int statId) {
    const int value = UserData::Stat(statId).AsInt();
    const bool reached = quest.StatRequire().Satify(value);
    const int groupId = quest.GroupId();
    quest.UpdateProgress(value);
    quest.Notify();
    if (reached) Notify({IdScope(groupId)});
}

// The callback refers to the quest itself, so the subscription must end no later than the quest
// does. That is why the quest holds its owner.
void UserQuest::RegisterStatHandler(Quest& quest, int statId) {
    if (quest.statHandler_) return;
    const auto follow = [&quest, statId](BaseUserData&) { Ins().UpdateQuestByStat(quest, statId); };
    UserData::Ins().Subscribe(IdScope(statId), {quest.statHandler_.emplace(), follow}, true);
}

// The handler goes first, because others may still hold the quest after the store drops it. A
// different quest stored under the same id stays.
void UserQuest::RemoveQuest(Quest& quest) {
    UnregisterStatHandler(quest);
    if (Find(quest.detailId).get() == &quest) Remove(quest);
}

void UserQuest::RemoveQuestsOf(const QuestGroup& group) {
    // Iterates over a copy, because each removal changes the group's list.
    for (const QuestPtr& quest : QuestList(FindByGroup(group.id))) RemoveQuest(*quest);
}

bool UserQuest::AutoCreateNewGroup(const QuestGroupDetail& groupDetail) {
    // Timed groups are left to the login passes, which also set their refresh time.
    return groupDetail.activeOnLoad && groupDetail.refreshConfig.type != QuestRefeshType::OnTime;
}

bool UserQuest::CanCreateData(const QuestDetail& detail, QuestGroup& group) {
    return detail.activeOnLoad && std::ranges::count(group.removedQuests, detail.id) == 0;
}

QuestPtr UserQuest::CreateNew(const QuestDetail& detail) {
    auto quest = std::make_shared<Quest>(detail);
    if (quest->FollowsStat()) RegisterStatHandler(*quest, detail.statRequire.statId);
    return quest;
}

}  // namespace pelora
