/*
 * Serves five ad formats from an SDK that has to finish initializing before the displayers may use
 * it. The constructor subscribes to that moment, `Init` holds the displayers and starts the SDK,
 * and `OnSDKInitialized` prepares the native bridge and the revenue reports before it releases
 * them. Each displayer then follows the callbacks of its own format. App-open and native ads
 * report revenue from their displayers, while the network object does it for banners,
 * interstitials and rewarded ads.
 */
#include "ads/adapters/app_lovin_ads.h"

#include "ads/adapters/native_bridges.h"
#include "ads/displayers/app_open_ads_displayer.h"
#include "ads/displayers/mediated_displayers.h"
#include "ads/displayers/native_ads_displayer.h"
#include "analytics/tracking_manager.h"

namespace pelora {
namespace {

UnitAdSdk& Sdk() {
    return Service<UnitAdSdk>();
}

// An impression without a revenue value is reported as 0 rather than left out.
void ReportImpression(const AdImpression& impression) {
    TrackingManager::OnAdsImpress("AppLovin", "applovin", impression.source, impression.unit, impression.format, "USD",
                                  impression.revenue.value_or(0));
}

}  // namespace

class AppLovinBanner : public MediatedDisplayer {
public:
    AppLovinBanner(AdsNetwork& network, const DisplayConfig& config)
        : MediatedDisplayer(AdsType::BANNER, network, config, Sdk().Callbacks(AdFormat::Banner)) {}

    // The SDK's height is in density units: 60 at 3 pixels per unit gives 180. The width is left
    // at 0.
    Vec2 Size() const override { return {0, Sdk().AdaptiveBannerHeight() * PixelsPerDensityUnit()}; }

    void Init() override {
        // Subscribes before the banner is created, so that its first load is noticed. No reload
        // interval is passed, and `Load` is empty, so this class requests nothing further.
        FollowLoads(std::nullopt);
        Sdk().CreateBottomBanner(Placement());
        Sdk().SetBannerExtraParameter(Placement(), "adaptive_banner", "true");
        Sdk().SetBannerBackgroundColor(Placement(), kBlack);
    }

    void Load() override {}
    void Show() override { Sdk().Show(AdFormat::Banner, Placement()); }
    void Hide() override { Sdk().HideBanner(Placement()); }
};

/// Keeps a backup unit loaded beside the main one, if it has one.
class AppLovinInterstitial : public MediatedInterstitial {
public:
    AppLovinInterstitial(AdsNetwork& network, const DisplayConfig& config)
        : MediatedInterstitial(network, config, Sdk().Callbacks(kFormat)) {}

    bool Available() const override { return ReadyUnit() != nullptr; }

    // Asks for both units on every call, whichever of them was shown last.
    void Load() override {
        Sdk().Load(kFormat, Placement());
        if (!Placement2nd().empty()) Sdk().Load(kFormat, Placement2nd());
    }

    void Show() override {
        // Readiness is checked again here, as it may have changed since `Available`. If neither
        // unit is ready, the show is reported as failed instead of ending without an answer.
        if (const std::string* unit = ReadyUnit()) return Sdk().Show(kFormat, *unit);
        OnShowFailed();
    }

private:
    static constexpr AdFormat kFormat = AdFormat::Interstitial;

    // Prefers the main unit: with both ready it returns the main one, with only the backup ready
    // the backup, and otherwise null. An empty second placement means that there is no backup, and
    // the SDK is not asked about it.
    const std::string* ReadyUnit() const {
        if (Sdk().IsReady(kFormat, Placement())) return &Placement();
        return !Placement2nd().empty() && Sdk().IsReady(kFormat, Placement2nd()) ? &Placement2nd() : nullptr;
    }
};

class AppLovinRewardAds : public MediatedRewardAds {
public:
    AppLovinRewardAds(AdsNetwork& network, const DisplayConfig& config)
        : MediatedRewardAds(network, config, Sdk().Callbacks(kFormat)) {}

    // A development build counts as available without asking the SDK, so there `Show` can be
    // reached with no ad loaded.
    bool Available() const override { return DevelopmentBuild() || Sdk().IsReady(kFormat, Placement()); }
    void Load() override { Sdk().Load(kFormat, Placement()); }
    void Show() override { Sdk().Show(kFormat, Placement()); }

private:
    static constexpr AdFormat kFormat = AdFormat::Rewarded;
};

class AppLovinAppOpenAd : public AppOpenAdsDisplayer {
public:
    using AppOpenAdsDisplayer::AppOpenAdsDisplayer;

    void Init() override {
        if (!enabled) return;
        AdCallbacks& callbacks = Sdk().Callbacks(kFormat);
        Follow(callbacks.loaded, "Loaded", [this] { MarkLoaded(); });
        Follow(callbacks.loadFailed, "LoadFailed", [this](const AdError& error) {
            // The failure is announced first, and the retry follows after 2 seconds. `RetryLoad`
            // requests nothing if an ad has become ready by then.
            onAdsLoadFailed(error.code, error.message);
            RetryAfter(kAppOpenRetrySeconds);
        });
        Follow(callbacks.displayed, "Displayed", [this] { onAdsShow(); });
        Follow(callbacks.displayFailed, "DisplayFailed", [this] { onAdsShowFailed(); });
        Follow(callbacks.clicked, "Clicked", [this] { onAdsClicked(); });
        Follow(callbacks.hidden, "Hidden", [this] {
            // The shown ad is used up, so readiness is dropped before its replacement is
            // requested; listeners of `onAdsHide` then already see the new state.
            SetAdReady(false);
            Load();
            onAdsHide();
        });
        Follow(callbacks.revenuePaid, "RevenuePaid", ReportImpression);
        Load();
    }

    void Load() override { Sdk().Load(kFormat, Placement()); }
    // Without a ready ad this shows nothing and only starts a load.
    void Show() override { Ready() ? Sdk().Show(kFormat, Placement()) : Load(); }

private:
    static constexpr AdFormat kFormat = AdFormat::AppOpen;
    static constexpr float kAppOpenRetrySeconds = 2;

    bool Ready() const { return Sdk().IsReady(kFormat, Placement()); }

    void RetryLoad() override {
        if (!Ready()) Load();
    }

    // Subscribes a handler that first logs the event: "Hidden" gives `AppOpen_OnAdHiddenEvent`.
    // The handler must accept exactly the arguments of the callback. `name` is captured as a bare
    // pointer, so it has to be a string literal or something else that outlives the subscription.
    void Follow(auto& callback, const char* name, auto handler) {
        callback.Add(*this, [=](const auto&... arguments) {
            Log::Info("AppOpen_OnAd{}Event", name);
            handler(arguments...);
        });
    }
};

class AppLovinNativeAd : public BridgedNativeAd {
public:
    AppLovinNativeAd(AdsNetwork& network, const DisplayConfig& config)
        : BridgedNativeAd(network, config, NativeAppLovin::kClassName) {}

    void Init() override { Start(Placements(), Placement2nds()); }

private:
    void OnPaidEvent(const AdsValue& value) override {
        // `RoutePaid` has already divided the amount by a million, so it goes out in whole
        // currency units.
        ReportImpression({value.adsSourceName, value.adUnit, value.adsFormat, value.valueMicros});
    }
};

AppLovinAds::AppLovinAds(AdsNetworkConfig config) : AdsNetwork(std::move(config)) {
    // Subscribed at construction, ahead of `Init`, so the SDK cannot finish before anyone listens.
    Sdk().onInitialized.Add(this, &AppLovinAds::OnSDKInitialized);
}

void AppLovinAds::Init() {
    HoldDisplayers();
    Sdk().Initialize();
}

void AppLovinAds::OnSDKInitialized() {
    // Runs once; a second notification would add the revenue handlers again and count impressions
    // twice.
    Sdk().onInitialized.Remove(*this);
    NativeAppLovin::Ins().Initialize(Ads::Config().nativeAds);
    // App-open is left out because its displayer subscribes `ReportImpression` itself.
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        Sdk().Callbacks(format).revenuePaid.Add(*this, ReportImpression);
    }
    // Comes after the bridge and the revenue handlers are set, since the displayers start loading
    // here.
    InitDisplayers();
    if (Ads::DebugMode() && Ads::Config().maxSDKDebug) Sdk().ShowMediationDebugger();
}

std::unique_ptr<AdsDisplayer> AppLovinAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& config) {
    switch (type) {
        case AdsType::BANNER: return std::make_unique<AppLovinBanner>(*this, config);
        case AdsType::INTERSTITIAL: return std::make_unique<AppLovinInterstitial>(*this, config);
        case AdsType::REWARDED: return std::make_unique<AppLovinRewardAds>(*this, config);
        case AdsType::APP_OPEN: return std::make_unique<AppLovinAppOpenAd>(*this, config);
        case AdsType::NATIVE: return std::make_unique<AppLovinNativeAd>(*this, config);
        default: ThrowNoCreator("USE_MAX_SDK", type);
    }
}

}  // namespace pelora
