#include "screens/tasks/tasks_layout.h"

#include "board/sound_manager.h"
#include "board/state/game_defines.h"
#include "screens/main/feature_lock.h"
#include "screens/shop/shop_widgets.h"
#include "screens/tasks/daily_task_manager.h"
#include "screens/tasks/daily_task_views.h"
#include "ui/progress/progress_layout.h"
#include "ui/theme/localized.h"
#include "ui/theme/motions.h"
#include "ui/widgets.h"

namespace pelora {
namespace {

using namespace theme;

struct TaskLook {
    int questId;
    /// Names its template and its button.
    const char* name;
    const char* picture;
};

// The ids agree with QuestAsset.json.
constexpr int kDailyGroup = 1100;
constexpr int kBonusQuest = 1199;
constexpr std::array kTasks{
    TaskLook{1101, "WinLevels", "icons/trophy"},
    TaskLook{1102, "WinUnaided", "icons/medal"},
    TaskLook{1103, "Combos", "donuts/pink_4_whole"},
    TaskLook{1104, "FreeCoins", "icons/gift"},
};

constexpr float kWidth = 852;

std::string TemplateOf(const TaskLook& task) {
    return fmt::format("{}Task", task.name);
}

UIDailyTask& AddTask(Node& root, int questId) {
    auto& task = root.Add<UIDailyTask>();
    task.questId = questId;
    task.hideClaimButtonWhenClaimed = true;
    task.onQuestClaimed = {task, [](UIQuest&) { PlaySfx(SFXDefine::kRewardClaim); }};
    return task;
}

void BuildTaskCell(Node& root, const TaskLook& look) {
    Place(root).Size(kWidth, 196);
    UIDailyTask& task = AddTask(root, look.questId);
    ListRow(root);
    task.canClaimNode = Surface(root, "ui/row_done").Named("CanClaim");
    Picture(Well(root).Size(136).Inside(kLeft, 24, 8), look.picture, 108);
    task.descriptionText = Localized(Heading(root, {}, 37).Size(340, 60).Align(kLeft).Inside(kTopLeft, 182, 22));
    const auto bar = CountBar(root, {326, 54}).Inside(kBottomLeft, 182, 44);
    task.progress = bar;
    task.inProgressNode = bar;

    task.rewardsContainer = RewardRow(root, {.size = 120}).At(kLeft, 574, 8);
    Node& slot = Box(root, "Claim").Size(190, 104).Inside(kRight, 22, 6);
    const auto claim = TextButton(slot, fmt::format("claim{}Btn", look.name), "Claim").Size(190, 104);
    task.claimButton = claim;
    task.claimedNode = Icon(slot, "check_green", 112).Named("Claimed").Hidden();
}

void AddBonus(Node& panel) {
    Node& root = Surface(panel, "ui/card_gold").Named("Bonus").Size(kWidth, 250);
    UIDailyTask& task = AddTask(root, kBonusQuest);
    task.descriptionText = Localized(Heading(root, {}, 46).Size(540, 64).Align(kLeft).Inside(kTopLeft, 44, 38));
    task.progress = CountBar(root, {520, 68}, Flavor::Strawberry).Inside(kBottomLeft, 44, 58);

    Node& prize = Box(root, "Prize").Size(220).Inside(kRight, 36, 14);
    task.canClaimNode = Sunburst(prize, 330, kWhite);
    auto& reward = prize.Add<UIRewardDetailExt>();
    reward.isHideReward = true;
    reward.hideGroup = Box(prize, "Chest");
    Icon(*reward.hideGroup, "chest", 190);
    task.rewardsContainer = reward;

    const auto claim = TextButton(prize, "claimBonusBtn", "Open").Size(210, 92).At(kBottom, 0, 20);
    Breathe(claim);
    task.hideClaimButtonWhenInProgress = true;
    task.claimButton = claim;
    task.claimedNode = Icon(prize, "check_green", 112).Named("Claimed").At(kBottomRight, -44, 52).Hidden();
}

void BuildDailyTaskPopup(Node& root) {
    const auto panel = PopupFrame(root, "Daily Tasks", {.width = kWidth + 128, .ribbon = Flavor::Blue});
    root.Add<DailyTaskPopup>().listCloseButton = {panel.closeButton};

    const auto renewal = Row(panel, 36);
    Heading(renewal, "New tasks in", 42).Tint(kLatte);
    const auto pill = CountdownPill<UICountdownTimeExt>(renewal);
    pill.label->SetText("...");
    pill.Add<UINewTasksCountdown>().countDownTime = pill;
    AddBonus(panel);

    auto& list = Column(panel, 8).Named("Tasks").Add<SpawnRandomDailyTaskPrefabs>();
    for (const TaskLook& task : kTasks) {
        list.dailyQuests.push_back({{task.questId, task.name}, task.name, {TemplateOf(task)}});
    }
}

}  // namespace

void RegisterDailyTaskTemplates() {
    Templates::Ins().Add(TemplateKind::Popup, DailyTaskPopup::kName, BuildDailyTaskPopup);
    for (const TaskLook& task : kTasks) {
        Templates::Ins().Add(TemplateKind::Piece, TemplateOf(task), [&task](Node& root) { BuildTaskCell(root, task); });
    }
}

void DressDailyTaskButton(PlacedButton button) {
    auto& lock = button.Add<FeatureLock>();
    lock.boosterBtn = button;
    lock.levelUnlock = DailyTaskManager::LevelUnlock();
    lock.lockIcon = Icon(*button.body, "lock", 92).At(kTopRight, -12, -18);
    Number(*lock.lockIcon, std::to_string(lock.levelUnlock), 38).At(0, -14);

    // Asleep while the button is locked, so that it wakes, and starts the tasks, as soon as they are open.
    lock.unlockedNode = Box(*button.body, "Unlocked").Hidden();
    auto& tasks = lock.unlockedNode->Add<UIDailyTaskButton>();
    tasks.questGroupId = kDailyGroup;
    tasks.notiNode = Badge(*lock.unlockedNode).Named("notiNode");
}

}  // namespace pelora
