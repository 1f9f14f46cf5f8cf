#pragma once

#include <string>

#include "definitions/settings/ads_config.h"
#include "foundation/singleton_mono.h"
#include "platform/native_bridge.h"

namespace pelora {

/// The game's end of the native class behind `AdmobAds`: it makes the calls, and turns the text messages that come
/// back into the events of `AppOpenAdEvent`, `NativeAdsEvent` and its own hub. Malformed messages are logged and
/// dropped.
class NativeAdmob : public SingletonMono<NativeAdmob> {
public:
    struct RewardedInterstitialEvent : PerWorld<RewardedInterstitialEvent> {
        Event<> OnAdsLoaded;
        Event<> OnAdsFailedToLoad;
        Event<> OnAdsFailedToPresentFullScreenContent;
        Event<> OnAdsDidPresentFullScreenContent;
        Event<> OnAdsDidDismissFullScreenContent;
        Event<> OnAdsImpression;
        /// Carries the kind of reward and its amount.
        Event<const std::string&, int> OnAdsRewarded;
        Event<const AdsValue&> OnAdsPaidEvent;
    };

    static constexpr char kClassName[] = "rir.azivivi.admob.AdmobAdsHelper";

    static void Call(const std::string& method, const NativeArguments& arguments = {});

    NativeAdsConfig config;
    Event<> OnInitialized;

    void Initialize(const NativeAdsConfig& nativeAds);
    void SetDelayRefresh(int seconds) { Call("SetDelayRefresh", {seconds}); }

    void OnFirstFrame() override;
};

/// The same for the native ads of `AppLovinAds`.
class NativeAppLovin : public SingletonMono<NativeAppLovin> {
public:
    static constexpr char kClassName[] = "rir.azivivi.applovin.AppLovinAdsHelper";

    NativeAdsConfig config;

    void Initialize(const NativeAdsConfig& nativeAds) { config = nativeAds; }

    void OnFirstFrame() override;
};

}  // namespace pelora
