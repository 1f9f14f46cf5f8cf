/*
 * Starts the cloud backend in phases, then sets up analytics and messaging. Init and Retry both
 * enter the Checking phase and start an asynchronous check, whose status is queued to the main
 * thread for OnInitialized. A good status applies the stored consent and then raises
 * onInitialized; a bad one raises onInitializeFailed and lets Retry begin again.
 */
#include "cloud/firebase_manager.h"

#include "foundation/timing/main_thread_dispatcher.h"
#include "platform/app_info.h"
#include "platform/cloud/cloud_auth.h"

namespace pelora {
namespace {

constexpr std::chrono::minutes kSessionTimeout(30);

ConsentStatus StatusOf(bool granted) {
    return granted ? ConsentStatus::Granted : ConsentStatus::Denied;
}

/// For a request that the start-up does not depend on.
Task<> WarnOnFailure(Task<> request) {
    // Callers here drop the returned task, so a failure is logged at this point instead of being
    // left in it.
    try {
        co_await request;
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
}

Task<> RenewInstallationToken() {
    co_await Service<CloudClient>().InstallationToken(true);
    Log::Info("The installation token was received");
}

}  // namespace

void FirebaseManager::Init() {
    FirebaseManager& self = Ins();
    // A second pass would add another link handler and run another check.
    if (self.phase_ != Phase::NotStarted) return;
    self.phase_ = Phase::Checking;
    // Added before the check starts, so a link that arrives while it runs is kept.
    Service<CloudLinks>().linkReceived.Add(self, [&self](DynamicLink link) { self.receivedDynamicLink_ = link; });
    self.CheckDependencies();
}

void FirebaseManager::Retry() {
    if (!Failed()) return;
    // Leaving Failed before the new check makes those who wait for an outcome wait for the new
    // one, not see the old.
    Ins().phase_ = Phase::Checking;
    Ins().CheckDependencies();
}

void FirebaseManager::UpdateConsentStatus(bool analyticStorage, bool adStorage, bool adUserData,
                                          bool adPersonalization) {
    Ins().consent_ = {StatusOf(analyticStorage), StatusOf(adStorage), StatusOf(adUserData),
                      StatusOf(adPersonalization)};
}

Task<DynamicLink> FirebaseManager::CreateShortLinkAsync(std::string link, std::string uriPrefix) {
    return Service<CloudLinks>().Shorten({std::move(link), std::move(uriPrefix), Service<AppInfo>().bundleId});
}

Task<std::string> FirebaseManager::TokenAsync(bool forceRefresh) {
    return Service<CloudAuth>().IdentityToken(forceRefresh);
}

Task<> FirebaseManager::CheckDependencies() {
    // Stays Unavailable if the call throws, so an exception also ends in Failed and waiters still
    // get an outcome.
    DependencyStatus status = DependencyStatus::Unavailable;
    try {
        status = co_await Service<CloudClient>().CheckDependencies();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    MainThreadDispatcher::Enqueue(*this, [this, status] { OnInitialized(status); });
}

void FirebaseManager::OnInitialized(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        phase_ = Phase::Failed;
        Log::Error("Could not resolve all Firebase dependencies: Unavailable");
        onInitializeFailed_();
        return;
    }
    // Set before the event, so a listener that asks Initialized() gets true.
    phase_ = Phase::Initialized;
    ConfigureAnalytics();
    onInitialized_();
    BeginMessaging();
    // The token's value is not used, only its arrival logged, so the request is skipped when
    // logging is off.
    if (Log::Enabled()) WarnOnFailure(RenewInstallationToken());
}

void FirebaseManager::ConfigureAnalytics() const {
    CloudAnalytics& analytics = Service<CloudAnalytics>();
    // Comes before collection is enabled, so that collection begins under the stored consent.
    analytics.SetConsent(consent_);
    analytics.SetUserProperty(CloudAnalytics::kAllowAdPersonalization,
                              consent_.adPersonalization == ConsentStatus::Granted ? "True" : "False");
    analytics.SetCollectionEnabled(true);
    analytics.SetUserProperty("store", kStore);
    analytics.SetSessionTimeout(kSessionTimeout);
}

void FirebaseManager::BeginMessaging() {
    CloudMessaging& messaging = Service<CloudMessaging>();
    // Added before Start, so a token delivered during the start reaches the listeners.
    messaging.tokenReceived.Add(*this, [this](std::string token) { onTokenReceived_(std::move(token)); });
    WarnOnFailure(messaging.Start());
    WarnOnFailure(messaging.Subscribe("generic"));
    WarnOnFailure(messaging.RequestPermission());
}

}  // namespace pelora
