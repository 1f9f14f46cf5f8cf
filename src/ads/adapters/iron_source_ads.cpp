#include "ads/adapters/iron_source_ads.h"

#include "ads/ads.h"
#include "analytics/tracking_manager.h"
#include "cloud/consent_info_updator.h"

namespace pelora {
namespace {

/// Storing on the device, building an ad profile, choosing ads by it, and measuring them.
constexpr int kAdPurposes[] = {1, 3, 4, 7};

KeyedAdSdk& Sdk() {
    return Service<KeyedAdSdk>();
}

bool ConsentsToAds() {
    const auto& consents = ConsentInfoUpdator::PurposeConsentsResult();
    return consents && std::ranges::all_of(kAdPurposes, [&](int purpose) { return consents->CheckAt(purpose); });
}

}  // namespace

/// Loads only when the controller asks.
class IronSourceBanner : public MediatedDisplayer {
public:
    IronSourceBanner(AdsNetwork& network, const DisplayConfig& config)
        : MediatedDisplayer(AdsType::BANNER, network, config, Sdk().Callbacks(AdFormat::Banner)) {}

    Vec2 Size() const override { return {0, kHeight * PixelsPerDensityUnit()}; }
    void Init() override { FollowLoads(Ads::BannerConfig().reloadInterval); }
    void Load() override { Sdk().Load(AdFormat::Banner); }
    void Show() override { Sdk().Show(AdFormat::Banner); }
    void Hide() override { Sdk().HideBanner(); }

private:
    static constexpr float kHeight = 50;
};

class IronSourceInterstitial : public MediatedInterstitial {
public:
    IronSourceInterstitial(AdsNetwork& network, const DisplayConfig& config)
        : MediatedInterstitial(network, config, Sdk().Callbacks(AdFormat::Interstitial)) {}

    bool Available() const override { return DevelopmentBuild() || Sdk().IsReady(AdFormat::Interstitial); }
    void Load() override { Sdk().Load(AdFormat::Interstitial); }
    void Show() override { Sdk().Show(AdFormat::Interstitial); }
};

IronSourceRewardAds::IronSourceRewardAds(AdsNetwork& network, const DisplayConfig& config)
    : MediatedRewardAds(network, config, Sdk().Callbacks(AdFormat::Rewarded)) {}

bool IronSourceRewardAds::Available() const {
    return DevelopmentBuild() || Sdk().IsReady(AdFormat::Rewarded);
}

void IronSourceRewardAds::Show() {
    const bool byName = Config().useAdsPlacementName && !customPlacementName.empty();
    const AdsPlacementName* named = byName ? FindByName(Config().adsPlacements, customPlacementName) : nullptr;
    Sdk().Show(AdFormat::Rewarded, named ? named->placement : Placement());
}

IronSourceAds::IronSourceAds(AdsNetworkConfig config) : AdsNetwork(std::move(config)) {
    Ads::onApplicationPause().Add(*this, [](bool paused) { Sdk().SetApplicationPaused(paused); });
}

void IronSourceAds::Init() {
    SetPrivacy();
    Sdk().Initialize(PlatformConfig().sdkKey, {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner});
    if (Ads::DebugMode()) {
        Sdk().SetMetadata("is_test_suite", "enable");
        Sdk().ValidateIntegration();
        Sdk().SetAdaptersDebug(true);
    }
    Sdk().onImpression.Add(*this, [](const AdImpression& impression) {
        TrackingManager::OnAdsImpress("ironSource", "ironsrc", impression.source, impression.unit, impression.format,
                                      "USD", impression.revenue.value_or(0));
    });
    Sdk().onInitialized.Add(*this, [] {
        if (Ads::DebugMode() && Ads::Config().showTestSuite) Sdk().LaunchTestSuite();
    });
}

void IronSourceAds::SetPrivacy() {
    Sdk().SetConsent(ConsentsToAds());
    Sdk().SetMetadata("is_child_directed", "False");
    Sdk().SetMetadata("do_not_sell", "False");
    Sdk().TrackNetworkState(true);
}

std::unique_ptr<AdsDisplayer> IronSourceAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& config) {
    switch (type) {
        case AdsType::BANNER: return std::make_unique<IronSourceBanner>(*this, config);
        case AdsType::INTERSTITIAL: return std::make_unique<IronSourceInterstitial>(*this, config);
        case AdsType::REWARDED: return std::make_unique<IronSourceRewardAds>(*this, config);
        default: ThrowNoCreator("USE_IRONSRC_ADS", type);
    }
}

}  // namespace pelora
