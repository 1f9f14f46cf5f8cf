/*
 * Leads an update from the store's answer to its installation. `CheckForUpdate` starts `Check`,
 * which drops versions not worth offering and then hands over to the immediate or the flexible
 * routine. The flexible one reports through events and either installs at once or leaves a flag
 * for `InstallUpdate`. The events and that flag live in one per-world state, which the static
 * accessors reach, and the progress widget is simply one more listener.
 */
#include "core/store/game_updator.h"

#include <utility>

#include "definitions/settings/global_config.h"
#include "engine/routines/wait.h"
#include "platform/service_error.h"

namespace pelora {
namespace {

struct UpdateState : PerWorld<UpdateState> {
    GameUpdator::UpdateEvent onStarted;
    GameUpdator::UpdateEvent onProgress;
    GameUpdator::UpdateEvent onCompleted;
    GameUpdator::UpdateEvent onAskForInstall;
    bool awaitingInstall = false;
};

bool WorthOffering(const AppUpdateInfo& info) {
    const int days = GlobalConfig::Ins().stalenessDays;
    // Zero or fewer days switches the waiting off. With 3, a version that has been out for 2 days
    // is passed over and one at 3 days is offered.
    return info.availability == UpdateAvailability::UpdateAvailable && (days <= 0 || info.stalenessDays >= days);
}

Task<> Install() {
    try {
        co_await Service<StoreUpdates>().CompleteUpdate();
    } catch (const ServiceError& error) {
        Log::Error("The update was not installed: {}", error.what());
    }
}

}  // namespace

GameUpdator::UpdateEvent& GameUpdator::OnUpdateStarted() {
    return UpdateState::Ins().onStarted;
}

GameUpdator::UpdateEvent& GameUpdator::OnUpdateProgress() {
    return UpdateState::Ins().onProgress;
}

GameUpdator::UpdateEvent& GameUpdator::OnUpdateCompleted() {
    return UpdateState::Ins().onCompleted;
}

GameUpdator::UpdateEvent& GameUpdator::OnAskForInstallUpdate() {
    return UpdateState::Ins().onAskForInstall;
}

void GameUpdator::CheckForUpdate() {
    if (GlobalConfig::Ins().autoUpdate) Check();
}

void GameUpdator::InstallUpdate() {
    // The flag is cleared as it is read, so a second tap cannot start the installation again.
    if (std::exchange(UpdateState::Ins().awaitingInstall, false)) Install();
}

Routine GameUpdator::Check() {
    AppUpdateInfo info;
    try {
        info = co_await Service<StoreUpdates>().GetAppUpdateInfo();
    } catch (const ServiceError&) {
        co_return;
    }
    if (!WorthOffering(info)) co_return;

    const AppUpdateOptions options{.immediate = GlobalConfig::Ins().updateType == GlobalConfig::UpdateType::Immediate,
                                   .allowAssetPackDeletion = info.flexibleAllowed};
    co_await (options.immediate ? StartImmediateUpdate(options) : StartFlexibleUpdate(options));
}

Routine GameUpdator::StartFlexibleUpdate(AppUpdateOptions options) {
    const std::shared_ptr<const AppUpdateRequest> request = Service<StoreUpdates>().StartUpdate(options);
    // The routine shares ownership of the request, so the references given to the events stay
    // valid across the frames of the download.
    OnUpdateStarted()(*request);
    while (!request->IsDone()) {
        // This fires once a frame while the request runs, whether or not the progress has moved,
        // so handlers should be cheap.
        OnUpdateProgress()(*request);
        co_await NextFrame();
    }
    if (request->Status() == AppUpdateStatus::Failed || request->Status() == AppUpdateStatus::Canceled) co_return;

    OnUpdateCompleted()(*request);
    // Handlers are looked for only now, when the download has finished, so one added during the
    // download still counts.
    if (OnAskForInstallUpdate().Empty()) co_return co_await Install();
    // The flag is set before the event, so a handler may call `InstallUpdate` from within it.
    UpdateState::Ins().awaitingInstall = true;
    OnAskForInstallUpdate()(*request);
}

// This path raises none of the update events.
Routine GameUpdator::StartImmediateUpdate(AppUpdateOptions options) {
    const std::shared_ptr<const AppUpdateRequest> request = Service<StoreUpdates>().StartUpdate(options);
    co_await Until([request] { return request->IsDone(); });
    Log::Error("StartImmediateUpdate should not be reach");
}

void UIGameUpdateProgressor::OnFirstFrame() {
    ShowTargets(false);
    GameUpdator::OnUpdateProgress().Add(this, &UIGameUpdateProgressor::OnUpdateProgress);
}

void UIGameUpdateProgressor::OnUpdateProgress(const AppUpdateRequest& request) {
    // Any status other than downloading hides the targets again.
    ShowTargets(request.Status() == AppUpdateStatus::Downloading);
    progressor->SetProgress(request.DownloadProgress());
}

void UIGameUpdateProgressor::ShowTargets(bool show) {
    for (const Handle<ProgressTarget>& target : progressor->targets) target->GetNode().SetActive(show);
}

}  // namespace pelora
