#pragma once

#include <set>

#include "engine/core/owner.h"
#include "platform/cloud/cloud_client.h"
#include "platform/local/storage/databases.h"

namespace pelora {

/// Calls: "cloud.check", "cloud.installation".
class LocalCloudClient : public CloudClient {
public:
    using Interface = CloudClient;

    explicit LocalCloudClient(DeviceDatabase& device) : device_(device) {}

    Task<DependencyStatus> CheckDependencies() override;
    Task<std::string> InstallationToken(bool forceRefresh) override;

    /// The embedded backend needs nothing that a device could lack; this stands for a device that does.
    void SetStatus(DependencyStatus status) { status_ = status; }

private:
    DeviceDatabase& device_;
    DependencyStatus status_ = DependencyStatus::Available;
};

/// Registers the device for messages that nobody sends.
/// Calls: "cloud.messaging." followed by "start", "subscribe" or "permission".
class LocalMessaging : public CloudMessaging, public Owner {
public:
    using Interface = CloudMessaging;

    explicit LocalMessaging(DeviceDatabase& device) : device_(device) {}

    Task<void> Start() override;
    Task<void> Subscribe(std::string topic) override;
    Task<void> RequestPermission() override;

    const std::set<std::string>& Topics() const { return topics_; }
    bool Permitted() const { return permitted_; }

private:
    DeviceDatabase& device_;
    std::set<std::string> topics_;
    bool permitted_ = false;
};

/// Short links that every game on the same backend can follow. Calls: "cloud.links.shorten", "cloud.links.follow".
class LocalLinks : public CloudLinks, public Owner {
public:
    using Interface = CloudLinks;

    explicit LocalLinks(BackendDatabase& backend) : backend_(backend) {}

    Task<DynamicLink> Shorten(ShortLinkRequest request) override;
    Task<void> Follow(std::string shortLink) override;

private:
    BackendDatabase& backend_;
};

}  // namespace pelora
