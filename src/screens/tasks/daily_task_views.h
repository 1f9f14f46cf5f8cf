#pragma once

#include "board/state/user_save_data.h"
#include "progression/quests/views/ui_quest.h"
#include "screens/popup.h"
#include "ui/progress/ui_count_down_time.h"

namespace pelora {

/// Today's tasks, and the bonus for finishing them.
class DailyTaskPopup : public Popup {
public:
    static constexpr char kName[] = "DailyTaskPopup";
    static DailyTaskPopup& Show() { return BasePopup::Show<DailyTaskPopup>(kName, PopupShowMethod::NO_QUEUE); }
};

/// Fills its node with the views of today's tasks, which it draws from its candidates once for each login day.
class SpawnRandomDailyTaskPrefabs : public Component {
public:
    static constexpr std::size_t kTasksADay = 4;

    /// Replaces the stored selection. With too few candidates it takes them all.
    void SpawnNewDailyQuests() const;
    void SpawnCurrentDailyQuests() const;

    void OnEnable() override;

    std::vector<UserDailyTaskData> dailyQuests;

private:
    /// Null for a stored task that is no candidate any more.
    const UserDailyTaskData* FindCandidate(const UserDailyTaskData& stored) const;
    bool HasTodaysSelection() const;
};

/// Counts down to the next day of the player's logins, which brings the next tasks, so that it tells when they really
/// come however the calendar has moved.
class UINewTasksCountdown : public Component {
public:
    void OnEnable() override;

    Handle<UICountDownTime> countDownTime;

private:
    void CountDown() const;
};

/// The cell of a daily task. Claiming one counts towards the task that asks for finished tasks.
class UIDailyTask : public UIQuest {
public:
    void UpdateUI() override;
    void DoClaim() override;

    void OnCreate() override;

    /// Shown from when the task is complete.
    Handle<Node> canClaimNode;
};

/// Starts the daily tasks when it first wakes, and shows a badge while one of them waits to be claimed.
class UIDailyTaskButton : public Component {
public:
    bool HaveReward() const;

    void OnCreate() override;
    void OnEnable() override;

    QuestGroupId questGroupId = kNoId;
    Handle<Node> notiNode;

private:
    void UpdateUI() const;
};

}  // namespace pelora
