/*
 * Bridges app-open, native and rewarded interstitial ads to a native class that is called by
 * method name and answers through event hubs. `AdmobAds::Init` holds the displayers back until the
 * bridge raises `OnInitialized`; `InitDisplayers` then runs the `Init` of each, which ties it to
 * its hub and starts its loading. From there the hub events drive the displayers: loads set
 * readiness, and the closing of a rewarded interstitial settles the caller's request and loads the
 * next ad. Once Remote Config has been fetched, the refresh delay of native ads is sent again.
 */
#include "ads/adapters/admob_ads.h"

#include "ads/adapters/native_bridges.h"
#include "ads/displayers/app_open_ads_displayer.h"
#include "ads/displayers/native_ads_displayer.h"
#include "analytics/tracking_manager.h"
#include "cloud/firebase_manager.h"
#include "cloud/remote_config.h"

namespace pelora {

/// The native class loads, retries and keeps the cool-down and the switch; this only mirrors it.
class AdmobAppOpenAd : public AppOpenAdsDisplayer {
public:
    using AppOpenAdsDisplayer::AppOpenAdsDisplayer;

    // When `enabled` is false, nothing is subscribed and the native side is never started, so this
    // displayer stays silent.
    void Init() override {
        if (!enabled) return;
        // The handlers go in before `InitAppOpenAd`, so that the result of the first load finds
        // them in place.
        AppOpenAdEvent& hub = AppOpenAdEvent::Ins();
        hub.OnAdLoaded.Add(this, &AdmobAppOpenAd::MarkLoaded);
        hub.OnAdLoadedFailed.Add(this, &AdmobAppOpenAd::OnLoadFailed);
        hub.OnAdShowed.Add(this, &AdmobAppOpenAd::OnShowed);
        hub.OnAdClosed.Add(*this, [this] { onAdsHide(); });
        hub.onAdsPaidEvent.Add(*this, TrackingManager::OnAdmobAdRevenue);
        NativeAdmob::Call("InitAppOpenAd",
                          {Ads::Config().simulateAdsTest ? kTestUnit : Placement(), SkipAdsDuration()});
    }

    void Load() override {}
    void Show() override { NativeAdmob::Call("ForceShowAppOpenAds"); }
    void UpdateNextShowTime() override { NativeAdmob::Call("UpdateAppOpenAdsTime"); }
    void SetDisplayable(bool on) override { NativeAdmob::Call("SetAppOpenAdsDisplayable", {on ? 1 : 0}); }

private:
    static constexpr char kTestUnit[] = "ca-app-pub-3940256099942544/9257395921";

    // `unit` is the text of the native message, passed on as it came.
    void OnLoadFailed(const std::string& unit) {
        SetAdReady(false);
        TrackingManager::OnAppOpenAdNoFill("Admob", unit);
    }

    void OnShowed() {
        TrackingManager::OnAppOpenAdShow();
        onAdsShow();
    }
};

class AdmobNativeAd : public BridgedNativeAd {
public:
    AdmobNativeAd(AdsNetwork& network, const DisplayConfig& config)
        : BridgedNativeAd(network, config, NativeAdmob::kClassName) {}

    void Init() override {
        // In test mode the one test unit stands in for both the main and the secondary placements.
        if (Ads::Config().simulateAdsTest) return Start({kTestUnit}, {kTestUnit});
        Start(Placements(), Placement2nds());
    }

private:
    static constexpr char kTestUnit[] = "ca-app-pub-3940256099942544/2247696110";

    void OnPaidEvent(const AdsValue& value) override { TrackingManager::OnAdmobAdRevenue(value); }
};

// The reward and the dismissal arrive as separate events, so `isRewarded_` carries the outcome
// from the one to the other.
class AdmobRewardInter : public AutoHideDisplayer {
public:
    AdmobRewardInter(AdsNetwork& network, const DisplayConfig& config)
        : AutoHideDisplayer(AdsType::RWD_INTER, network, config) {}

    void Init() override {
        auto& hub = NativeAdmob::RewardedInterstitialEvent::Ins();
        hub.OnAdsLoaded.Add(this, &AdmobRewardInter::MarkLoaded);
        hub.OnAdsFailedToLoad.Add(*this, [this] { RetryAfter(kRetrySeconds); });
        hub.OnAdsDidPresentFullScreenContent.Add(this, &AdmobRewardInter::OnPresented);
        hub.OnAdsFailedToPresentFullScreenContent.Add(this, &AdmobRewardInter::OnFailedToPresent);
        // Only the fact of a reward counts here; its kind and amount are ignored.
        hub.OnAdsRewarded.Add(*this, [this](const std::string&, int) { isRewarded_ = true; });
        hub.OnAdsDidDismissFullScreenContent.Add(this, &AdmobRewardInter::OnDismissed);
        hub.OnAdsPaidEvent.Add(*this, TrackingManager::OnAdmobAdRevenue);
        Load();
    }

    void Load() override { NativeAdmob::Call("LoadRewardedInterstitial", {Placement()}); }
    void Show() override { NativeAdmob::Call("ShowRewardedInterstitial"); }

private:
    void OnPresented() {
        // Clears the result of the previous show, which would otherwise reward a player who closes
        // this ad early.
        isRewarded_ = false;
        onAdsShow();
        Ads::PauseGame();
    }

    // Needs no `ResumeGame`, because the game is paused only in `OnPresented`. The request is
    // still answered, with false, so that its caller does not wait forever.
    void OnFailedToPresent() {
        SetAdReady(false);
        onAdsHide();
        Ads::UpdateShowAdsComplete(Type(), false);
        Load();
    }

    // Relies on the reward event coming before the dismissal. Presented, rewarded, dismissed gives
    // true and `onAdsShowCompleted`; presented, dismissed gives false and `onAdsCancel`.
    void OnDismissed() {
        Ads::ResumeGame();
        Ads::UpdateShowAdsComplete(Type(), isRewarded_);
        (isRewarded_ ? onAdsShowCompleted : onAdsCancel)();
        onAdsHide();
        // Readiness is cleared before the next load is requested, so that it cannot overwrite the
        // `MarkLoaded` of the new ad.
        SetAdReady(false);
        Load();
    }

    bool isRewarded_ = false;
};

void AdmobAds::Init() {
    // Comes before the bridge is started: displayers registered from now on are kept without
    // `Init` until `OnInitialized`.
    HoldDisplayers();
    NativeAdmob::Ins().OnInitialized.Add(this, &AdmobAds::InitDisplayers);
    NativeAdmob::Ins().Initialize(Ads::Config().nativeAds);
    FirebaseManager::OnRemoteConfigFetchedCompleted().Add(this, &AdmobAds::OnRemoteConfigFetched);
}

void AdmobAds::OnRemoteConfigFetched() {
    // Removes itself, so the delay is sent for the first completed fetch only.
    FirebaseManager::OnRemoteConfigFetchedCompleted().Remove(*this);
    NativeAdmob& bridge = NativeAdmob::Ins();
    // The configured delay, which `Initialize` stored in the bridge, is the fallback when Remote
    // Config has no value.
    bridge.SetDelayRefresh(RemoteConfig::GetInt("native_delay_refresh", bridge.config.delayRefreshSeconds));
}

std::unique_ptr<AdsDisplayer> AdmobAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& config) {
    switch (type) {
        case AdsType::APP_OPEN: return std::make_unique<AdmobAppOpenAd>(*this, config);
        case AdsType::RWD_INTER: return std::make_unique<AdmobRewardInter>(*this, config);
        case AdsType::NATIVE: return std::make_unique<AdmobNativeAd>(*this, config);
        default: ThrowNoCreator("USE_GOOGLE_MOBILE_ADS", type);
    }
}

}  // namespace pelora
