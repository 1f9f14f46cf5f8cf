#pragma once

#include "platform/app_store.h"

namespace pelora {

/// No store is there to take a review, so the requests are only counted.
/// Calls: "store.review.request", "store.review.launch".
class LocalStoreReview : public StoreReview {
public:
    using Interface = StoreReview;

    Task<ReviewInfo> RequestReviewFlow() override;
    Task<> LaunchReviewFlow(ReviewInfo info) override;

    int Launched() const { return launched_; }

private:
    int lastTicket_ = 0;
    int launched_ = 0;
};

/// A store that has no update until one is published. Installing it raises the version code, without a restart.
/// Calls: "store.update.info", "store.update.download", "store.update.install".
class LocalStoreUpdates : public StoreUpdates, public Owner {
public:
    using Interface = StoreUpdates;

    static constexpr double kDownloadSeconds = 2;

    Task<AppUpdateInfo> GetAppUpdateInfo() override;
    std::shared_ptr<const AppUpdateRequest> StartUpdate(AppUpdateOptions options) override;
    Task<> CompleteUpdate() override;

    void Publish(std::optional<int> stalenessDays) { info_ = {UpdateAvailability::UpdateAvailable, stalenessDays}; }
    /// As the player can, from the system's own notification.
    void CancelDownload();

    /// Those of the last update that was started.
    const std::optional<AppUpdateOptions>& StartedWith() const { return startedWith_; }

private:
    class Request;

    Task<> Download(AppUpdateOptions options);
    void Install();

    AppUpdateInfo info_;
    std::optional<AppUpdateOptions> startedWith_;
    std::shared_ptr<Request> request_;
    Task<> download_;
};

}  // namespace pelora
