#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_requests.h"
#include "engine/routines/task.h"
#include "foundation/observer.h"
#include "foundation/singleton_mono.h"

namespace pelora {

class AdsController;
class AdsNetwork;
struct AdsConfig;
struct AdsFormatConfig;
struct AdsNetworkConfig;
struct AppOpenAdsConfig;
struct BannerConfig;

/// The one way into the ad layer. It owns an adapter for each enabled network and a controller for each configured
/// format, hands them the game's requests, and tells the game what became of those.
///
/// Everything may be called before `Init`: nothing is available then, but the switches of the formats and a request for
/// the banner are remembered.
class Ads : public SingletonMono<Ads>, public IObservable {
    using Text = const std::string&;

public:
    /// Hears once whether an interstitial was shown, or a reward was earned.
    using Completion = Callback<bool>;
    using Handler = Callback<Ads&>;
    /// Carries the network and the placement.
    using AdsEvent = Event<Text, Text>;
    /// Carries the network, the placement, an error code and a message.
    using AdsEventError = Event<Text, Text, int, Text>;

    static constexpr char kDefaultAction[] = "default";

    Ads();
    ~Ads() override;

    /// Builds the adapters and controllers. The remote kill switches are read now, and never again in this run.
    static void Init();
    /// Raised at the end of `Init`.
    static Event<>& OnInitialized() { return Shared().onInitialized; }

    /// The banner comes as soon as one has loaded.
    static void ShowBanner();
    static void HideBanner();
    /// The height of the banner on screen, in window pixels.
    static float BannerSize();

    /// A request that is refused hears false at once. `action` is reported to analytics.
    static void ShowInterstitial(Completion onDone = {}) { ShowInterstitial(kDefaultAction, std::move(onDone)); }
    static void ShowInterstitial(std::string action, Completion onDone);

    /// These answer whether the request was taken. One that is refused never hears back.
    static bool ShowRewardAds(std::string action, Completion onCompleted,
                              RewardsAdsPlacementName adsPlacementName = {});
    /// Keeps the placement name of the last request that had an action.
    static bool ShowRewardAds(Completion onCompleted, RewardsAdsPlacementName unused = {});
    static bool ShowRewardInter(std::string action, Completion onCompleted);
    static bool ShowRewardInter(Completion onCompleted) {
        return ShowRewardInter(kDefaultAction, std::move(onCompleted));
    }

    static void ShowNative(const NativeAdsData& data);
    static void HideNative(const NativeAdsData& data);
    static bool IsNativeAdsReady(NativeAdsType size);

    /// The switch for all formats, and that of one. Neither hides what is on screen.
    static void SetDisplayable(bool displayable);
    static void SetDisplayable(AdsType type, bool displayable);
    static bool IsDisplayable() { return Shared().adsDisplayable; }
    static bool IsDisplayable(AdsType type);

    /// Whether an ad has loaded, whatever the switches say.
    static bool IsAvailable(AdsType type);
    /// For the banner: whether one is wanted.
    static bool IsShowing(AdsType type);

    /// Follows the switch for all formats, or one format's switch, loads and shows. `notifyInstant` calls every handler
    /// of that scope, not only the new one.
    static void Subscribe(Handler handler, bool notifyInstant = false);
    static void Subscribe(AdsType type, Handler handler, bool notifyInstant = false);
    static void Unsubscribe(const Handler& handler);
    static void Unsubscribe(AdsType type, const Handler& handler);

    /// The least time between two interstitials, in seconds, and whether it applies.
    static float& InterAdSkipDuration() { return Shared().interAdSkipDuration; }
    static bool& InterAdSkipEnabled() { return Shared().interAdSkipEnabled; }
    /// Lets the next interstitial request ignore that time.
    static bool& ForceShowInterstitial() { return Shared().forceShowInterstitial; }
    static bool DebugMode() { return Shared().debugMode; }
    /// The action of the latest request.
    static const std::string& CustomAction() { return Shared().customAction; }

    static Event<bool>& onBannerVisibilityChanged() { return Shared().onBannerVisibilityChanged; }
    static Event<bool>& onApplicationPause() { return Shared().onApplicationPause; }
    static AdsEvent& OnRewardedAdLoaded() { return Shared().onRewardedAdLoaded; }
    static AdsEventError& OnRewardedAdLoadFailed() { return Shared().onRewardedAdLoadFailed; }
    static AdsEvent& OnRewardedAdShowed() { return Shared().onRewardedAdShowed; }
    static AdsEvent& OnRewardedAdClicked() { return Shared().onRewardedAdClicked; }
    static AdsEvent& OnRewardedAdCompleted() { return Shared().onRewardedAdCompleted; }
    static AdsEvent& OnRewardedAdCanceled() { return Shared().onRewardedAdCanceled; }
    static AdsEvent& OnInterAdLoaded() { return Shared().onInterAdLoaded; }
    static AdsEventError& OnInterAdLoadFailed() { return Shared().onInterAdLoadFailed; }
    static AdsEvent& OnInterAdShowed() { return Shared().onInterAdShowed; }
    static AdsEvent& OnInterAdClicked() { return Shared().onInterAdClicked; }
    static Event<>& OnAppOpenAdWillShow() { return Shared().onAppOpenAdWillShow; }
    static Event<>& OnAppOpenAdHide() { return Shared().onAppOpenAdHide; }

    // For controllers and adapters.

    static AdsController* GetAdsController(AdsType type);
    static AdsNetwork* GetAdsNetwork(AdsNetworkID id);
    static const AdsNetworkConfig* GetAdsNetworkConfig(AdsNetworkID id);
    static const AdsConfig& Config();
    static const pelora::AppOpenAdsConfig& AppOpenAdsConfig();
    static const pelora::BannerConfig& BannerConfig();

    /// Each raises the event of its name.
    static void NotifyRewardedAdLoaded(Text network, Text placement) { OnRewardedAdLoaded()(network, placement); }
    static void NotifyRewardedAdShowed(Text network, Text placement) { OnRewardedAdShowed()(network, placement); }
    static void NotifyRewardedAdClicked(Text network, Text placement) { OnRewardedAdClicked()(network, placement); }
    static void NotifyRewardedAdCompleted(Text network, Text placement) { OnRewardedAdCompleted()(network, placement); }
    static void NotifyRewardedAdCanceled(Text network, Text placement) { OnRewardedAdCanceled()(network, placement); }
    static void NotifyInterAdLoaded(Text network, Text placement) { OnInterAdLoaded()(network, placement); }
    static void NotifyInterAdShowed(Text network, Text placement) { OnInterAdShowed()(network, placement); }
    static void NotifyInterAdClicked(Text network, Text placement) { OnInterAdClicked()(network, placement); }
    static void NotifyRewardedAdLoadFailed(Text network, Text placement, int code, Text message) {
        OnRewardedAdLoadFailed()(network, placement, code, message);
    }
    static void NotifyInterAdLoadFailed(Text network, Text placement, int code, Text message) {
        OnInterAdLoadFailed()(network, placement, code, message);
    }
    static void NotifyAppOpenAdWillShow() { OnAppOpenAdWillShow()(); }
    static void NotifyAppOpenAdHide() { OnAppOpenAdHide()(); }

    static void Notify(AdsType type);
    /// Answers the format's open request, if there is one.
    static void UpdateShowAdsComplete(AdsType type, bool completed);

    /// Stop and restart game time and sound, in the next update. A repeat does nothing.
    static void PauseGame();
    static void ResumeGame();

    /// Waits in real time.
    static Routine CallDelay(float delay, std::function<void()> action);

    void OnApplicationPause(bool paused) override;

private:
    /// What the game can use before there is an instance.
    struct SharedState {
        bool adsDisplayable = true;
        float interAdSkipDuration = 0;
        bool interAdSkipEnabled = false;
        bool forceShowInterstitial = false;
        bool debugMode = false;
        std::string customAction = kDefaultAction;
        std::map<AdsType, bool> earlySwitches;
        bool earlyBannerRequest = false;
        std::optional<float> pausedTimeScale;
        std::map<AdsType, Completion> showAdsCallbacks;
        ObserverProvider<Ads> observerProvider;
        Event<bool> onBannerVisibilityChanged, onApplicationPause;
        AdsEvent onRewardedAdLoaded, onRewardedAdShowed, onRewardedAdClicked, onRewardedAdCompleted;
        AdsEvent onRewardedAdCanceled, onInterAdLoaded, onInterAdShowed, onInterAdClicked;
        AdsEventError onRewardedAdLoadFailed, onInterAdLoadFailed;
        Event<> onInitialized, onAppOpenAdWillShow, onAppOpenAdHide;
    };

    static SharedState& Shared();
    static bool CanDisplay(AdsType type);
    static bool ShowAds(AdsType type, std::string action, Completion onCompleted);
    static void NotifyScope(const std::string& scope);

    void CreateNetworks();
    void SetUpFormat(const AdsFormatConfig& format);
    void ApplyEarlyRequests();
    Routine WaitAndCall(float delay, std::function<void()> action);

    std::vector<std::unique_ptr<AdsNetwork>> adsNetworks_;
    std::map<AdsType, std::unique_ptr<AdsController>> adsControllers_;
};

}  // namespace pelora
