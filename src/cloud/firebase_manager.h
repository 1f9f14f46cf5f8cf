#pragma once

#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/routines/task.h"
#include "platform/cloud/cloud_analytics.h"
#include "platform/cloud/cloud_client.h"

namespace pelora {

/// The gate to the cloud backend: checks that it can be used, applies the player's consent, and then tells everyone
/// who waits. One of the two outcomes is raised for each check, so a late waiter first asks `Initialized` and `Failed`.
class FirebaseManager : public PerWorld<FirebaseManager> {
public:
    static constexpr char kStore[] = "gplay";

    /// Returns at once. Only the first call of a run counts.
    static void Init();
    /// Checks again after a failure; otherwise does nothing.
    static void Retry();

    static bool Initialized() { return Ins().phase_ == Phase::Initialized; }
    static bool Failed() { return Ins().phase_ == Phase::Failed; }
    static Event<>& onInitialized() { return Ins().onInitialized_; }
    static Event<>& onInitializeFailed() { return Ins().onInitializeFailed_; }

    /// Applied at initialisation; a later call has no effect in that run.
    static void UpdateConsentStatus(bool analyticStorage, bool adStorage, bool adUserData, bool adPersonalization);

    /// Carries each token under which this device receives push messages, for attribution to pass on.
    static Event<std::string>& OnTokenReceived() { return Ins().onTokenReceived_; }

    static Event<bool>& OnRemoteConfigFetchedCompleted() { return Ins().onRemoteConfigFetchedCompleted_; }
    static void NotifyRemoteConfigFetchedCompleted(bool fetched) { OnRemoteConfigFetchedCompleted()(fetched); }

    /// The last link that was delivered to the game.
    static const std::optional<DynamicLink>& ReceivedDynamicLink() { return Ins().receivedDynamicLink_; }
    static Task<DynamicLink> CreateShortLinkAsync(std::string link, std::string uriPrefix);

    /// The identity token of the player who is signed in.
    static Task<std::string> TokenAsync(bool forceRefresh);

private:
    enum class Phase { NotStarted, Checking, Initialized, Failed };

    Task<> CheckDependencies();
    void OnInitialized(DependencyStatus status);
    void ConfigureAnalytics() const;
    void BeginMessaging();

    Phase phase_ = Phase::NotStarted;
    AnalyticsConsent consent_;
    std::optional<DynamicLink> receivedDynamicLink_;
    Event<> onInitialized_;
    Event<> onInitializeFailed_;
    Event<std::string> onTokenReceived_;
    Event<bool> onRemoteConfigFetchedCompleted_;
};

}  // namespace pelora
