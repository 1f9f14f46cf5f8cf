/*
 * Stands in for the cloud's client, messaging and link services with the device's and the
 * backend's databases. Tokens come from the device, while short links are backend rows that
 * `Shorten` writes and `Follow` reads. `Start` and `Follow` hand their results to `tokenReceived`
 * and `linkReceived` once the served call has succeeded.
 */
#include "platform/local/backend/local_cloud_client.h"

#include <fmt/format.h>

#include "platform/encoding/crypto.h"
#include "platform/encoding/url.h"
#include "platform/local/faults.h"

namespace pelora {
namespace {

constexpr std::size_t kShortPathLength = 17;

}  // namespace

Task<DependencyStatus> LocalCloudClient::CheckDependencies() {
    return Faults::Ins().Serve("cloud.check", [this] { return status_; });
}

Task<std::string> LocalCloudClient::InstallationToken(bool forceRefresh) {
    return Faults::Ins().Serve("cloud.installation",
                               [=, this] { return device_.KeptToken("installation_token", forceRefresh); });
}

Task<void> LocalMessaging::Start() {
    tokenReceived(
        co_await Faults::Ins().Serve("cloud.messaging.start", [this] { return device_.KeptToken("push_token"); }));
}

Task<void> LocalMessaging::Subscribe(std::string topic) {
    // Subscribing to a topic twice leaves one entry. Topics live in memory only, so they last as
    // long as this object.
    return Faults::Ins().Serve("cloud.messaging.subscribe", [this, topic] { topics_.insert(topic); });
}

Task<void> LocalMessaging::RequestPermission() {
    return Faults::Ins().Serve("cloud.messaging.permission", [this] { permitted_ = true; });
}

Task<DynamicLink> LocalLinks::Shorten(ShortLinkRequest request) {
    return Faults::Ins().Serve("cloud.links.shorten", [this, request] {
        // Both addresses need a host, and they are checked before anything is stored.
        for (const std::string& address : {request.link, request.uriPrefix}) {
            if (Url::Parse(address).host.empty()) throw ServiceError(fmt::format("\"{}\" is not an address", address));
        }
        // A prefix that ends in "go" and one that ends in "go/" both lead to "go/" and then the
        // token.
        const char* separator = request.uriPrefix.ends_with('/') ? "" : "/";
        const std::string shortLink = request.uriPrefix + separator + Crypto::RandomToken(kShortPathLength);
        backend_.Run("INSERT INTO short_links VALUES (?, ?)", shortLink, request.link);
        return DynamicLink{shortLink};
    });
}

Task<void> LocalLinks::Follow(std::string shortLink) {
    linkReceived(co_await Faults::Ins().Serve("cloud.links.follow", [this, shortLink] {
        // Matches the whole text, so the link must be exactly what `Shorten` returned. For an
        // unknown one the error leaves through `co_await`, and `linkReceived` is not called.
        const auto row = backend_.First("SELECT link FROM short_links WHERE short_link = ?", shortLink);
        if (!row) throw ServiceError(fmt::format("There is no link {}", shortLink));
        return DynamicLink{row->Text(0)};
    }));
}

}  // namespace pelora
