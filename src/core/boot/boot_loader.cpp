/*
 * Walks the boot steps below the loader's node by callbacks: `UpdateBootStep` picks a step,
 * `PerformBootStep` enters it, and its completion comes back to `OnStepCompleted`, which picks the
 * next one and enters it a frame later. A cancelled step stays the current one until the
 * connection returns. When no step is left, the first boot loads the next scene and ends in
 * `OnSceneLoaded`, while a later boot ends where it is. `OnFirstFrame` fills the list of steps, so
 * a boot started before it would find none.
 */
#include "core/boot/boot_loader.h"

#include <algorithm>
#include <utility>

#include "analytics/tracking_manager.h"
#include "core/boot/boot_messages.h"
#include "core/core_handler.h"
#include "definitions/records/stat_value.h"
#include "definitions/settings/global_config.h"
#include "engine/core/template.h"
#include "engine/graphics/display.h"
#include "foundation/net/internet_connection_watcher.h"
#include "progression/quests/views/quest_progress_drawer.h"
#include "ui/helpers/fps_display.h"

namespace pelora {
namespace {

constexpr int kFrameRate = 60;

struct RunningLoader : PerWorld<RunningLoader> {
    Handle<BootLoader> loader;
};

void ShowFrameRate() {
    Node& node = Node::Create("FPS Display");
    node.SurviveSceneLoads();
    node.Add<FPSDisplay>();
}

void ApplyLaunchSettings() {
    GlobalConfig& config = GlobalConfig::Ins();
    config.SelectProfile();
    if (config.DebugLog()) ShowFrameRate();
    Display::Ins().targetFrameRate = kFrameRate;
    Display::Ins().sleepTimeout = config.screenSleepMode;
    Log::SetEnabled(config.VerboseLog() || config.DebugLog());
}

void LogResolution() {
    const Display& display = Display::Ins();
    const Vec2 drawn = display.Size() * display.scaleFactor;
    Log::Info("{} - {} - {} - {}", TruncateToInt(drawn.x), TruncateToInt(drawn.y), display.Width(), display.Height());
}

}  // namespace

Handle<BootLoader> BootLoader::Ins() {
    return RunningLoader::Ins().loader;
}

void BootLoader::OnEnable() {
    InternetConnectionWatcher::OnNoConnection().Add(WhileEnabled(), [] { Log::Info("BootLoader - OnNoConnection"); });
    InternetConnectionWatcher::OnHaveConnection().Add(WhileEnabled(), [this] { OnHaveConnection(); });
    // Does nothing until `OnFirstFrame` has listed the steps; that method starts the first boot
    // itself.
    if (bootOnStart && initialized_) StartBoot();
}

void BootLoader::OnFirstFrame() {
    RunningLoader::Ins().loader = this;
    ApplyLaunchSettings();
    // The window opens after the first scene is made, so the screen's density is not known any earlier.
    if (GlobalConfig::Ins().resolutionScaling) ScaleResolution();
    // Heard for one load only: `OnSceneLoaded` takes the listener off again, so that later scene
    // changes do not complete a boot.
    Scenes::Ins().onLoaded.Add(this, &BootLoader::OnSceneLoaded);

    initialized_ = true;
    // Steps are numbered from 1 in the order they are found. A number stays with its step even
    // when a step before it has been dropped from the list.
    for (BootStep* step : GetNode().FindAllInChildren<BootStep>()) {
        bootSteps_.emplace_back(step);
        step->StepOrder = static_cast<int>(bootSteps_.size());
    }
    if (bootOnStart) StartBoot();
}

void BootLoader::ScaleResolution() {
    LogResolution();
    const float dpi = Display::Ins().dpi;
    // Never scales up: a target of 320 on a 480 dpi screen gives 0.67, and on a 160 dpi screen 2,
    // cut to 1. A screen that reports no density keeps its factor.
    if (dpi > 0) CoreHandler::SetScaleFactor(std::min(static_cast<float>(GlobalConfig::Ins().targetDPI) / dpi, 1.0f));
    executer_.DelayExecuteByFrame(1, LogResolution);
}

void BootLoader::StartBoot() {
    booting_ = true;
    maxStep_ = static_cast<int>(bootSteps_.size());
    stepCount_ = 0;
    startBootEvent();
    executer_.DelayExecute(bootDelay, [this] {
        UpdateBootStep();
        PerformBootStep();
    });
}

// An empty current step means the front of the list. A boot that ran to its end leaves it empty,
// so the next boot starts there.
void BootLoader::UpdateBootStep() {
    ++stepCount_;
    const Handle<BootStep> from = currentBootStep_;
    // A forced step is taken only after some step has run; set earlier, it waits for the first one
    // to complete. The walk then goes on from the forced step: with A, B, C, D and C forced after
    // A, D follows and B is left out.
    if (from && ForceNextStep) {
        currentBootStep_ = std::exchange(ForceNextStep, nullptr);
    } else {
        auto next = from ? std::ranges::find(bootSteps_, from) : bootSteps_.begin();
        if (from && next != bootSteps_.end()) ++next;
        currentBootStep_ = next == bootSteps_.end() ? nullptr : *next;
    }
    // Erased only now, because the search above needs the finished step in the list to find its
    // successor.
    if (from && from->CalledOnlyOnce()) std::erase(bootSteps_, from);

    if (!currentBootStep_) return;
    currentBootStep_->onStatusUpdate = {
        *this, [this](const std::string& text) { EventMessage::SendEvent(bootStatusEvent, text); }};
}

void BootLoader::PerformBootStep() {
    if (!currentBootStep_) return LeaveBootScene();

    BootStep& step = *currentBootStep_;
    if (LogsSteps()) Log::Info("Boot - Step [{}]", step.ToString());
    if (const std::string status = step.Status(); !status.empty()) EventMessage::SendEvent(bootStatusEvent, status);
    // The step being entered already counts, so four steps in a row show 0.25, 0.5, 0.75 and 1.
    // The total was taken in `StartBoot`, and steps erased on the way do not change it.
    ProgressMessage::SendEvent(progressEvent, static_cast<float>(stepCount_) / static_cast<float>(maxStep_), "");
    TrackingManager::OnBootStep(step.StepOrder);
    step.StepIn({this, &BootLoader::OnStepCompleted}, {*this, [this] { stepCancel_ = true; }});
}

void BootLoader::PerformNextFrame() {
    // The frame in between keeps steps that complete at once from running nested inside one
    // another's `Complete`.
    executer_.DelayExecuteByFrame(1, [this] { PerformBootStep(); });
}

void BootLoader::OnStepCompleted() {
    UpdateBootStep();
    PerformNextFrame();
}

void BootLoader::OnHaveConnection() {
    // Clearing the flag makes one cancel lead to one new run. The current step and the count are
    // untouched, so the same step is entered again.
    if (std::exchange(stepCancel_, false)) PerformNextFrame();
}

void BootLoader::LeaveBootScene() {
    if (nextScene.empty()) return Log::Error("Missing SceneLoader in BootLoader!!");
    if (LogsSteps()) Log::Info("Boot - Completed");
    if (firstBoot_) {
        Scenes::Ins().Load(nextScene);
    } else {
        BootCompleted();
    }
}

void BootLoader::OnSceneLoaded() {
    Scenes::Ins().onLoaded.Remove(*this);
    BootCompleted();
}

void BootLoader::BootCompleted() {
    // Cleared ahead of the events, so that their listeners already see `Booting` as false.
    booting_ = firstBoot_ = false;
    endBootEvent();
    TrackingManager::OnBootCompleted();
    QuestProgressDrawer::Open();
    GameEvents::Send(bootCompletedEvent);
}

bool BootLoader::LogsSteps() const {
    return logStep && GlobalConfig::Ins().VerboseLog();
}

}  // namespace pelora
