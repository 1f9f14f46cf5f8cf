/*
 * Drives an SDK that is addressed by ad format rather than by ad unit, with one key for the whole
 * app. `Init` passes the privacy choices, starts the SDK and then subscribes to impressions and to
 * the end of its initialization. The displayers are not held back: `RegisterDisplayer` initializes
 * each as soon as it is made. Application pauses are forwarded to the SDK from construction on.
 */
#include "ads/adapters/iron_source_ads.h"

#include "ads/ads.h"
#include "analytics/tracking_manager.h"
#include "cloud/consent_info_updator.h"

namespace pelora {
namespace {

/// Storing on the device, building an ad profile, choosing ads by it, and measuring them.
constexpr int kAdPurposes[] = {1, 3, 4, 7};

KeyedAdSdk& KeyedSdk() {
    return Service<KeyedAdSdk>();
}

// Gives consent only if all four purposes are granted. With 1, 3 and 4 granted but 7 refused the
// answer is false, and so it is while there is no consent result at all.
bool ConsentsToAds() {
    const auto& consents = ConsentInfoUpdator::PurposeConsentsResult();
    return consents && std::ranges::all_of(kAdPurposes, [&](int purpose) { return consents->CheckAt(purpose); });
}

}  // namespace

/// Loads only when the controller asks.
class IronSourceBanner : public MediatedDisplayer {
public:
    IronSourceBanner(AdsNetwork& network, const DisplayConfig& config)
        : MediatedDisplayer(AdsType::BANNER, network, config, KeyedSdk().Callbacks(AdFormat::Banner)) {}

    // A fixed height: 50 density units at 3 pixels per unit make 150 pixels.
    Vec2 Size() const override { return {0, kHeight * PixelsPerDensityUnit()}; }
    // Hands over the configured reload interval, whereas `Load` itself makes a single request.
    void Init() override { FollowLoads(Ads::BannerConfig().reloadInterval); }
    void Load() override { KeyedSdk().Load(AdFormat::Banner); }
    void Show() override { KeyedSdk().Show(AdFormat::Banner); }
    void Hide() override { KeyedSdk().HideBanner(); }

private:
    static constexpr float kHeight = 50;
};

class IronSourceInterstitial : public MediatedInterstitial {
public:
    IronSourceInterstitial(AdsNetwork& network, const DisplayConfig& config)
        : MediatedInterstitial(network, config, KeyedSdk().Callbacks(AdFormat::Interstitial)) {}

    // A development build skips the readiness check.
    bool Available() const override { return DevelopmentBuild() || KeyedSdk().IsReady(AdFormat::Interstitial); }
    void Load() override { KeyedSdk().Load(AdFormat::Interstitial); }
    void Show() override { KeyedSdk().Show(AdFormat::Interstitial); }
};

IronSourceRewardAds::IronSourceRewardAds(AdsNetwork& network, const DisplayConfig& config)
    : MediatedRewardAds(network, config, KeyedSdk().Callbacks(AdFormat::Rewarded)) {}

void IronSourceRewardAds::Init() {
    // Has to run first: the removal below takes away a subscription that the base class makes.
    MediatedRewardAds::Init();
    // The SDK loads and retries by itself, so a failed load is not the game's to report.
    Callbacks().loadFailed.Remove(*this);
}

bool IronSourceRewardAds::Available() const {
    return DevelopmentBuild() || KeyedSdk().IsReady(AdFormat::Rewarded);
}

// Picks the placement in two steps. The game's name is looked up only if the configuration allows
// names and one is set; a name that is not in `adsPlacements` falls back to the default
// `Placement()`, so a misspelt name still shows an ad.
void IronSourceRewardAds::Show() {
    const bool byName = Config().useAdsPlacementName && !customPlacementName.empty();
    const AdsPlacementName* named = byName ? FindByName(Config().adsPlacements, customPlacementName) : nullptr;
    KeyedSdk().Show(AdFormat::Rewarded, named ? named->placement : Placement());
}

IronSourceAds::IronSourceAds(AdsNetworkConfig config) : AdsNetwork(std::move(config)) {
    Ads::onApplicationPause().Add(*this, [](bool paused) { KeyedSdk().SetApplicationPaused(paused); });
}

void IronSourceAds::Init() {
    // Precedes `Initialize`, so that the SDK already knows the consent when it starts.
    SetPrivacy();
    KeyedSdk().Initialize(PlatformConfig().sdkKey, {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner});
    if (Ads::DebugMode()) {
        KeyedSdk().SetMetadata("is_test_suite", "enable");
        KeyedSdk().ValidateIntegration();
        KeyedSdk().SetAdaptersDebug(true);
    }
    KeyedSdk().onImpression.Add(*this, [](const AdImpression& impression) {
        TrackingManager::OnAdsImpress("ironSource", "ironsrc", impression.source, impression.unit, impression.format,
                                      "USD", impression.revenue.value_or(0));
    });
    // The test suite waits for the end of initialization and needs both debug mode and its own
    // setting.
    KeyedSdk().onInitialized.Add(*this, [] {
        if (Ads::DebugMode() && Ads::Config().showTestSuite) KeyedSdk().LaunchTestSuite();
    });
}

void IronSourceAds::SetPrivacy() {
    KeyedSdk().SetConsent(ConsentsToAds());
    KeyedSdk().SetMetadata("is_child_directed", "False");
    KeyedSdk().SetMetadata("do_not_sell", "False");
    KeyedSdk().TrackNetworkState(true);
}

std::unique_ptr<AdsDisplayer> IronSourceAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& config) {
    switch (type) {
        case AdsType::BANNER: return std::make_unique<IronSourceBanner>(*this, config);
        case AdsType::INTERSTITIAL: return std::make_unique<IronSourceInterstitial>(*this, config);
        case AdsType::REWARDED: return std::make_unique<IronSourceRewardAds>(*this, config);
        // App-open, native and rewarded interstitial ads end here, and `Ads::SetUpFormat` logs the
        // exception and goes on with the next display.
        default: ThrowNoCreator("USE_IRONSRC_ADS", type);
    }
}

}  // namespace pelora
