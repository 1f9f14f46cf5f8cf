#pragma once

#include "engine/screens/progress_indicator.h"
#include "foundation/singleton_mono.h"
#include "platform/app_store.h"

namespace pelora {

/// Asks the store for a newer version and, once that is old enough, fetches it in the way that `GlobalConfig` names.
class GameUpdator : public SingletonMono<GameUpdator> {
public:
    using UpdateEvent = Event<const AppUpdateRequest&>;

    /// A request that is moved by hand, to try out what listens to the events.
    class SimulateAppRequest : public AppUpdateRequest {
    public:
        void UpdateProgress(float progress) {
            downloadProgress = progress;
            isDone = progress >= 1;
        }
        void UpdateStatus(AppUpdateStatus newStatus) { status = newStatus; }
    };

    /// These tell of a background download. One that fails or is cancelled never completes.
    static UpdateEvent& OnUpdateStarted();
    static UpdateEvent& OnUpdateProgress();
    static UpdateEvent& OnUpdateCompleted();
    /// While this has a handler, a finished download waits for `InstallUpdate`; otherwise it installs at once.
    static UpdateEvent& OnAskForInstallUpdate();

    /// Does nothing unless `autoUpdate` is configured.
    void CheckForUpdate();
    /// Does nothing unless a download is waiting.
    static void InstallUpdate();

private:
    Routine Check();
    Routine StartFlexibleUpdate(AppUpdateOptions options);
    Routine StartImmediateUpdate(AppUpdateOptions options);
};

/// Shows the progress of an update while it downloads.
class UIGameUpdateProgressor : public Component {
public:
    void OnFirstFrame() override;

    Handle<ProgressIndicator> progressor;

private:
    void OnUpdateProgress(const AppUpdateRequest& request);
    void ShowTargets(bool show);
};

}  // namespace pelora
