#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/routines/task.h"

namespace pelora {

/// The store's leave to ask for one review.
struct ReviewInfo {
    int ticket = 0;
};

/// Lets the player review the game without leaving it.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual Task<ReviewInfo> RequestReviewFlow() = 0;
    virtual Task<> LaunchReviewFlow(ReviewInfo info) = 0;
};

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable };

/// What the store knows of a newer version.
struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::UpdateNotAvailable;
    /// Days since the update became available, when the store tells.
    std::optional<int> stalenessDays;
    bool flexibleAllowed = true;
};

struct AppUpdateOptions {
    /// The store's own screen takes over until the game restarts. Otherwise the download runs in the background.
    bool immediate = false;
    bool allowAssetPackDeletion = false;
};

enum class AppUpdateStatus { Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };

/// An update on its way, which the store keeps up to date.
class AppUpdateRequest {
public:
    AppUpdateStatus Status() const { return status; }
    /// From 0 to 1.
    float DownloadProgress() const { return downloadProgress; }
    /// Also when it has failed or was cancelled. An immediate update that succeeds is never done.
    bool IsDone() const { return isDone; }

protected:
    AppUpdateStatus status = AppUpdateStatus::Unknown;
    float downloadProgress = 0;
    bool isDone = false;
};

/// Updates the game from inside it.
class StoreUpdates {
public:
    virtual ~StoreUpdates() = default;

    virtual Task<AppUpdateInfo> GetAppUpdateInfo() = 0;
    virtual std::shared_ptr<const AppUpdateRequest> StartUpdate(AppUpdateOptions options) = 0;
    /// Installs what was downloaded.
    virtual Task<> CompleteUpdate() = 0;
};

}  // namespace pelora
