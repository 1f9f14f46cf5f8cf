/*
 * Plays the store's side of reviews and app updates. StartUpdate makes a request and runs
 * Download, which moves it from pending through downloading to downloaded. An immediate update
 * then installs itself, while any other waits for CompleteUpdate.
 */
#include "platform/local/local_app_store.h"

#include <algorithm>

#include "platform/app_info.h"
#include "platform/local/faults.h"
#include "platform/service_error.h"

namespace pelora {

Task<ReviewInfo> LocalStoreReview::RequestReviewFlow() {
    return Faults::Ins().Serve("store.review.request", [this] { return ReviewInfo{++lastTicket_}; });
}

Task<> LocalStoreReview::LaunchReviewFlow(ReviewInfo info) {
    return Faults::Ins().Serve("store.review.launch", [this, info] {
        // A newer request outdates the older ones: once ticket 2 is out, launching with ticket 1
        // throws.
        if (info.ticket != lastTicket_) throw ServiceError("The review request has expired");
        ++launched_;
    });
}

// Opens the base's status and progress to writing by the store, while callers receive the request
// as const.
class LocalStoreUpdates::Request : public AppUpdateRequest {
public:
    using AppUpdateRequest::downloadProgress;
    using AppUpdateRequest::status;

    void End(AppUpdateStatus outcome) {
        status = outcome;
        isDone = true;
    }
};

Task<AppUpdateInfo> LocalStoreUpdates::GetAppUpdateInfo() {
    return Faults::Ins().Serve("store.update.info", [this] { return info_; });
}

std::shared_ptr<const AppUpdateRequest> LocalStoreUpdates::StartUpdate(AppUpdateOptions options) {
    // The old download has to stop before request_ is replaced, or it would go on writing its
    // progress into the new request.
    CancelDownload();
    startedWith_ = options;
    request_ = std::make_shared<Request>();
    download_ = Download(options);
    return request_;
}

Task<> LocalStoreUpdates::CompleteUpdate() {
    return Faults::Ins().Serve("store.update.install", [this] { Install(); });
}

void LocalStoreUpdates::CancelDownload() {
    // A finished download, or none at all, leaves its request as it is.
    if (!download_.Running()) return;
    download_.Stop();
    request_->End(AppUpdateStatus::Canceled);
}

Task<> LocalStoreUpdates::Download(AppUpdateOptions options) {
    request_->status = AppUpdateStatus::Pending;
    try {
        co_await Faults::Ins().Serve("store.update.download", [] {});
    } catch (const ServiceError&) {
        co_return request_->End(AppUpdateStatus::Failed);
    }

    request_->status = AppUpdateStatus::Downloading;
    for (const double start = Time::Real(); request_->downloadProgress < 1;) {
        co_await NextFrame();
        // Progress follows real time: half a second of the two gives 0.25. The cap at 1 ends the
        // loop.
        request_->downloadProgress = static_cast<float>(std::min((Time::Real() - start) / kDownloadSeconds, 1.0));
    }

    if (options.immediate) {
        // Install refuses any other status, so this is set first.
        request_->status = AppUpdateStatus::Downloaded;
        Install();
    } else {
        request_->End(AppUpdateStatus::Downloaded);
    }
}

void LocalStoreUpdates::Install() {
    // Also refuses a second install, as the status is Installed by then.
    if (!request_ || request_->status != AppUpdateStatus::Downloaded) throw ServiceError("No update was downloaded");
    request_->status = AppUpdateStatus::Installed;
    ++Service<AppInfo>().versionCode;
    // Withdraws the offer until another update is published.
    info_ = {};
}

}  // namespace pelora
