#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/routines/task.h"

namespace pelora {

enum class DependencyStatus { Available, Unavailable };

/// This installation's standing with the cloud backend. Like every cloud service it answers in a later frame and
/// fails with a `ServiceError`.
class CloudClient {
public:
    virtual ~CloudClient() = default;

    /// Whether the cloud services can be used on this device.
    virtual Task<DependencyStatus> CheckDependencies() = 0;

    /// A secret that names this installation.
    virtual Task<std::string> InstallationToken(bool forceRefresh) = 0;
};

/// Push messages.
class CloudMessaging {
public:
    virtual ~CloudMessaging() = default;

    /// Starts the service, which then announces the token under which this device receives messages.
    virtual Task<void> Start() = 0;
    virtual Task<void> Subscribe(std::string topic) = 0;
    virtual Task<void> RequestPermission() = 0;

    Event<std::string> tokenReceived;
};

struct DynamicLink {
    std::string url;
};

struct ShortLinkRequest {
    std::string link;
    /// What the short link begins with.
    std::string uriPrefix;
    /// The app that opens the link, on every platform.
    std::string bundleId;
};

/// Links that open the game.
class CloudLinks {
public:
    virtual ~CloudLinks() = default;

    /// The short link's path cannot be guessed.
    virtual Task<DynamicLink> Shorten(ShortLinkRequest request) = 0;

    /// Takes a short link that the player followed; `linkReceived` then tells the long one.
    virtual Task<void> Follow(std::string shortLink) = 0;

    Event<DynamicLink> linkReceived;
};

}  // namespace pelora
