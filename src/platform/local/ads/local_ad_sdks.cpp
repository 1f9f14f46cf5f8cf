/*
 * Forwards the calls of two ad interfaces to units of the embedded ad service. The keyed one also
 * passes on impressions and keeps a rewarded ad loaded: each close or failed show starts loading
 * again.
 */
#include "platform/local/ads/local_ad_sdks.h"

namespace pelora {

void LocalUnitAdSdk::Initialize() {
    // Posted, not called directly, so that initialization does not report from within its own
    // call.
    World::Current().Post(*this, [this] { onInitialized(); });
}

float LocalUnitAdSdk::AdaptiveBannerHeight() {
    return AdCard::kBannerHeight * Display::Ins().CanvasScale() / PixelsPerDensityUnit();
}

LocalAdUnit& LocalUnitAdSdk::Unit(AdFormat format, const std::string& unit) {
    return service_.Unit("applovin", format, unit, Callbacks(format));
}

void LocalKeyedAdSdk::Initialize(const std::string&, const std::vector<AdFormat>& formats) {
    for (const AdFormat format : formats) {
        Callbacks(format).revenuePaid.Add(*this, [this](const AdImpression& impression) { onImpression(impression); });
        if (format != AdFormat::Rewarded) continue;
        Callbacks(format).hidden.Add(this, &LocalKeyedAdSdk::LoadRewarded);
        Callbacks(format).displayFailed.Add(this, &LocalKeyedAdSdk::LoadRewarded);
        LoadRewarded();
    }
    World::Current().Post(*this, [this] { onInitialized(); });
}

void LocalKeyedAdSdk::LoadRewarded() {
    // A retry loop that is still running is left alone, so a second trigger does not start another
    // beside it.
    if (!loadingRewarded_.Running()) loadingRewarded_ = Unit(AdFormat::Rewarded).KeepLoading();
}

void LocalKeyedAdSdk::Show(AdFormat format, const std::string& placement) {
    // The placement is only recorded; it doesn't affect which ad is shown.
    settings_["placement"] = placement;
    Unit(format).Show();
}

LocalAdUnit& LocalKeyedAdSdk::Unit(AdFormat format) {
    return service_.Unit("ironsrc", format, "default", Callbacks(format));
}

}  // namespace pelora
