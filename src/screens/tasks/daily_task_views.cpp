#include "screens/tasks/daily_task_views.h"

#include "board/state/game_actions.h"
#include "engine/core/log.h"
#include "engine/data/calendar.h"
#include "engine/data/random.h"
#include "progression/quests/user_quest.h"
#include "screens/tasks/daily_task_manager.h"
#include "ui/helpers/optional_parts.h"
#include "userdata/profile/user_data.h"

namespace pelora {

void UINewTasksCountdown::OnEnable() {
    countDownTime->OnEndCountdown.Add(WhileEnabled(), [this] { CountDown(); });
    CountDown();
}

void UINewTasksCountdown::CountDown() const {
    // A day that has come is moved on by its login a moment later, and the next is then a calendar day away.
    const Calendar& calendar = Calendar::Ins();
    const double seconds = UserData::SecondsForNextDay();
    countDownTime->StartWithDuration(seconds > 0 ? seconds
                                                 : calendar.Until(calendar.Today().AddDays(1)).TotalSeconds());
}

void SpawnRandomDailyTaskPrefabs::OnEnable() {
    HasTodaysSelection() ? SpawnCurrentDailyQuests() : SpawnNewDailyQuests();
}

bool SpawnRandomDailyTaskPrefabs::HasTodaysSelection() const {
    const UserSaveData& saved = UserSaveData::Ins();
    return saved.dailyQuestLoginDay == UserData::LoginDay() && !saved.UserTodayDailyQuest.empty() &&
           std::ranges::all_of(saved.UserTodayDailyQuest, [this](const auto& task) { return FindCandidate(task); });
}

const UserDailyTaskData* SpawnRandomDailyTaskPrefabs::FindCandidate(const UserDailyTaskData& stored) const {
    return FindById(dailyQuests, stored.id);
}

void SpawnRandomDailyTaskPrefabs::SpawnNewDailyQuests() const {
    std::vector<UserDailyTaskData> drawn = dailyQuests;
    Random::Ins().Shuffle(drawn);
    drawn.resize(std::min(drawn.size(), kTasksADay));

    UserSaveData& saved = UserSaveData::Ins();
    saved.UserTodayDailyQuest.clear();
    saved.dailyQuestLoginDay = UserData::LoginDay();
    saved.SetTodayDailyTaskList(drawn);
    SpawnCurrentDailyQuests();
}

void SpawnRandomDailyTaskPrefabs::SpawnCurrentDailyQuests() const {
    GetNode().DestroyChildren();
    for (const UserDailyTaskData& stored : UserSaveData::Ins().UserTodayDailyQuest) {
        const UserDailyTaskData* task = FindCandidate(stored);
        if (task) Instantiate(Templates::Ins().Get(task->DailyQuestPrefab.name), GetNode());
    }
}

void UIDailyTask::OnCreate() {
    UIQuest::OnCreate();
    ShowPart(canClaimNode, false);
}

void UIDailyTask::UpdateUI() {
    UIQuest::UpdateUI();
    ShowPart(canClaimNode, Quest()->CanClaim());
    ShowPart(inProgressNode, true);
    // The count runs on past its goal, which is nothing to show.
    if (progress && Quest()->CanClaim()) progress->SetProgress(Quest()->RequireValue(), Quest()->RequireValue());
}

void UIDailyTask::DoClaim() {
    const QuestPtr quest = Quest();
    if (!quest || !quest->AwaitsClaim()) return;
    // The claim, its reward and the count of the day's tasks, or none of them.
    const SaveTogether together;
    if (quest->ContainsAction(GameActions::kTaskcomplete)) {
        Log::Info("Ambo - SHOW CHEST POPUP");
        return UIQuest::DoClaim();
    }
    UIQuest::DoClaim();
    if (!quest->Claimed()) return;
    DailyTaskManager::DoDailyTaskAction(GameActions::Taskcomplete(), 1);
    UserQuest::Ins().Save();
}

void UIDailyTaskButton::OnCreate() {
    DailyTaskManager::ActiveFeature(questGroupId);
}

void UIDailyTaskButton::OnEnable() {
    UserQuest& quests = UserQuest::Ins();
    quests.onQuestUpdated.Add(WhileEnabled(), [this](const QuestList&) { UpdateUI(); });
    quests.onGroupRefreshed.Add(WhileEnabled(), [this](QuestGroup&) { UpdateUI(); });
    UpdateUI();
}

bool UIDailyTaskButton::HaveReward() const {
    return UserQuest::Ins().HaveReward(questGroupId);
}

void UIDailyTaskButton::UpdateUI() const {
    if (questGroupId != kNoId) ShowPart(notiNode, HaveReward());
}

}  // namespace pelora
