#include "screens/tasks/daily_task_manager.h"

#include "board/state/game_actions.h"
#include "board/state/game_defines.h"
#include "board/state/user_property.h"
#include "cloud/remote_config.h"
#include "core/core_handler.h"
#include "engine/core/log.h"
#include "progression/quests/user_quest.h"

namespace pelora::DailyTaskManager {
namespace {

constexpr int kDefaultLevelUnlock = 11;
constexpr int kLeastCombo = 2;
constexpr int kGreatestCombo = 4;

struct State : PerWorld<State> {
    std::optional<int> levelUnlock;
    bool isUseBoosterIngame = false;
};

}  // namespace

int LevelUnlock() {
    std::optional<int>& level = State::Ins().levelUnlock;
    if (!level) level = RemoteConfig::GetInt(DailyTaskDefine::kDailyTaskLevelUnlock, kDefaultLevelUnlock);
    return *level;
}

bool IsTaskActive() {
    return UserProperty::Level() >= LevelUnlock();
}

void ActiveFeature(QuestGroupId questGroupId) {
    if (!IsTaskActive() || UserQuest::Ins().FindGroup(questGroupId)) return;
    std::vector<int> timed;
    for (const QuestGroupDetail* group : QuestAsset::Ins().Groups()) {
        if (group->refreshConfig.type == QuestRefeshType::OnTime) timed.push_back(group->id);
    }
    UserQuest::Ins().ActiveNewGroups(std::move(timed));
    Log::Info("T-- Actived new quest group");
}

void DoDailyTaskAction(const ActionData& action, std::int64_t value) {
    if (IsTaskActive()) CoreHandler::DoAction(action, value);
}

void DoDailyTaskIngameCombo(int combo) {
    if (combo >= kLeastCombo && combo <= kGreatestCombo) DoDailyTaskAction(GameActions::Ingamecombo(combo), 1);
}

void DoDailyTaskWinLevel() {
    if (!State::Ins().isUseBoosterIngame) DoDailyTaskAction(GameActions::Winlevelwithoutbooster(), 1);
    DoDailyTaskAction(GameActions::Winlevel(), 1);
}

void DoDailyTaskGetFreeCoin() {
    CoreHandler::DoAction(GameActions::Freecoindaily(), 1);
}

void UseBoosterFlag() {
    State::Ins().isUseBoosterIngame = true;
}

void ResetUsingBoosterFlag() {
    State::Ins().isUseBoosterIngame = false;
}

}  // namespace pelora::DailyTaskManager
