/*
 * Starts the attribution service with the configured token, then feeds it push tokens and AdMob
 * revenue. The presence of the configuration record decides whether Init starts anything.
 */
#include "analytics/adjust_tracking.h"

#include "cloud/firebase_manager.h"
#include "definitions/settings/third_party_config.h"
#include "platform/attribution.h"

namespace pelora::tracking {

std::optional<std::string> AdjustTracking::AppToken() {
    const auto& record = ThirdPartyConfig::Ins().trackingConfig.androidAdjust;
    return record ? std::optional(record->key) : std::nullopt;
}

void AdjustTracking::Init() {
    const std::optional<std::string> token = AppToken();
    // Leaving here also skips the subscription below, so no push token is passed to a service that
    // was not started.
    if (!token) return Log::Warning("AdjustTracking: no attribution record is configured, so the service stays off");

    const bool sandbox = ThirdPartyConfig::Ins().trackingConfig.useAdjustSandbox;
    Service<Attribution>().Start({
        .appToken = *token,
        .environment = sandbox ? AttributionEnvironment::Sandbox : AttributionEnvironment::Production,
        .logLevel = AttributionLogLevel::Info,
        .sendInBackground = true,
        .costData = true,
        .openDeferredDeepLinks = true,
        .adServicesAttribution = true,
        .readAdvertisingId = true,
        .adNetworkAttribution = true,
    });
    // Added after Start, so that a push token follows the start of the service.
    FirebaseManager::OnTokenReceived().Add(
        *this, [](std::string pushToken) { Service<Attribution>().SetPushToken(std::move(pushToken)); });
}

// The format travels as the placement, and the source's name as the network. Two of the strings
// are neighbours of the same type, so a swapped argument would still compile.
void AdjustTracking::OnAdRevenueAdmob(std::string adsSourceName, double eventRevenue, std::string revenueCurrency,
                                      std::string adUnitName, std::string adFormat) {
    Service<Attribution>().TrackAdRevenue({
        .source = "admob_sdk",
        .revenue = eventRevenue,
        .currency = std::move(revenueCurrency),
        .network = std::move(adsSourceName),
        .unit = std::move(adUnitName),
        .placement = std::move(adFormat),
    });
}

}  // namespace pelora::tracking
