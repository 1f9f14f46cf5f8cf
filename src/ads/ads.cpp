/*
 * Runs the game's ads behind static calls: `Init` builds the networks and one controller per
 * format, and show requests then go to the controller of their format. `ShowAds`, `ShowBanner` and
 * `ShowNative` pass the same gate, `CanDisplay`. The caller's callback waits in the shared state
 * until an adapter reports the end through `UpdateShowAdsComplete`. That state belongs to the
 * current `World` rather than to the `Ads` object, so switches and a banner request made before
 * the controllers exist are kept there and replayed by `Init`.
 */
#include "ads/ads.h"

#include "ads/ads_factory.h"
#include "ads/controllers/banner_controller.h"
#include "ads/controllers/full_screen_controllers.h"
#include "ads/controllers/single_source_controllers.h"
#include "cloud/remote_config.h"
#include "definitions/settings/global_config.h"
#include "definitions/settings/third_party_config.h"
#include "engine/audio/audio.h"
#include "foundation/timing/main_thread_dispatcher.h"

namespace pelora {
namespace {

// Read only while a format is set up, so a switch that changes later has no effect until the next
// `Init`.
const char* KillSwitchOf(AdsType type) {
    switch (type) {
        case AdsType::BANNER: return "disable_banner";
        case AdsType::INTERSTITIAL: return "disable_interstitial";
        case AdsType::REWARDED: return "disable_rewarded_ads";
        case AdsType::NATIVE: return "disable_native_ads";
        case AdsType::RWD_INTER: return "disable_rewarded_interstitial";
        case AdsType::APP_OPEN: return "disable_app_open_ads";
    }
    return "";
}

template <class Controller>
Controller* Find() {
    // The cast holds only as long as the factory creates, for `kType`, this very controller class.
    // A missing controller stays null.
    return static_cast<Controller*>(Ads::GetAdsController(Controller::kType));
}

std::string ScopeOf(AdsType type) {
    return std::string(EnumName(type));
}

bool AdsEnabled() {
    return GlobalConfig::Ins().adsEnabled;
}

}  // namespace

Ads::Ads() = default;
Ads::~Ads() = default;

Ads::SharedState& Ads::Shared() {
    return World::Current().State<SharedState>();
}

void Ads::Init() {
    Ads& ads = Ins();
    SharedState& shared = Shared();
    if (AdsEnabled()) {
        shared.debugMode = GlobalConfig::Ins().DebugLog();
        shared.interAdSkipDuration = Config().skipAdsDuration;
        shared.interAdSkipEnabled = Config().skipAds;
        // The order matters: formats look up their networks, and early requests need the
        // controllers.
        ads.CreateNetworks();
        for (const AdsFormatConfig& format : Config().AdsPlatform().formats) ads.SetUpFormat(format);
        ads.ApplyEarlyRequests();
    } else {
        shared.adsDisplayable = false;
    }
    // Raised with ads disabled too, so that listeners waiting for initialization can go on.
    shared.onInitialized();
}

void Ads::CreateNetworks() {
    for (const AdsNetworkConfig& config : Config().networks) {
        // A second configuration with the same id is skipped, so the first enabled one wins.
        if (!config.enabled || GetAdsNetwork(config.id)) continue;
        try {
            adsNetworks_.push_back(AdsFactory::CreateAdsNetwork(config));
        } catch (const MissingCreator& error) {
            // A network that this build lacks costs only itself; the others are still created.
            Log::Warning("{}", error.what());
        }
    }
    // Comes before any displayer is registered, so that a network can hold its displayers back
    // until its SDK is ready.
    for (const auto& network : adsNetworks_) network->Init();
}

void Ads::SetUpFormat(const AdsFormatConfig& format) {
    // Returning here leaves the format without a controller, which makes `CanDisplay` false for it
    // from then on.
    if (RemoteConfig::GetBool(KillSwitchOf(format.type), false)) {
        return Log::Warning("{} is disabled by Remote Config", EnumName(format.type));
    }
    // A format listed twice adds its displays to the same controller.
    if (!GetAdsController(format.type)) {
        adsControllers_.emplace(format.type, AdsFactory::CreateAdsController(format.type));
    }
    AdsController& controller = *GetAdsController(format.type);
    for (const DisplayConfig& display : format.displays) {
        AdsNetwork* network = GetAdsNetwork(display.networkId);
        // The network may be disabled or not part of this build; the remaining displays are still
        // tried.
        if (!network) continue;
        try {
            controller.AddDisplayer(network->RegisterDisplayer(format.type, display));
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
    controller.OnAllSet();
}

void Ads::ApplyEarlyRequests() {
    // The map is emptied before the loop, because `SetDisplayable` stores a switch again if its
    // format still has no controller. That entry goes into the fresh map and not into the one
    // being walked.
    for (const auto [type, displayable] : std::exchange(Shared().earlySwitches, {})) SetDisplayable(type, displayable);
    if (std::exchange(Shared().earlyBannerRequest, false)) ShowBanner();
}

// True also proves that the format has a controller, which is why callers use the pointer without
// a null check.
bool Ads::CanDisplay(AdsType type) {
    return AdsEnabled() && IsDisplayable() && IsDisplayable(type);
}

// Returns whether an ad was available, not whether it was watched. If an ad is running or display
// is off, `onCompleted` is dropped without a call. If merely no ad is available, it is kept and
// the controller is still asked to show.
bool Ads::ShowAds(AdsType type, std::string action, Completion onCompleted) {
    // The ad that is running belongs to an earlier request, whose action and callback must stand.
    if (IsShowing(type)) return false;
    Shared().customAction = std::move(action);
    if (!CanDisplay(type)) return false;
    // Read before the show, which may use up the ad.
    const bool available = IsAvailable(type);
    // Stored before the show, so that a controller which finishes at once finds it.
    Shared().showAdsCallbacks[type] = std::move(onCompleted);
    GetAdsController(type)->ShowAds();
    return available;
}

void Ads::ShowBanner() {
    // Without a controller the wish is remembered for `ApplyEarlyRequests`; `HideBanner` withdraws
    // it.
    if (!Find<BannerController>()) Shared().earlyBannerRequest = true;
    if (CanDisplay(AdsType::BANNER)) Find<BannerController>()->ShowAds();
}

void Ads::HideBanner() {
    Shared().earlyBannerRequest = false;
    if (auto* banner = Find<BannerController>()) banner->HideAds();
}

float Ads::BannerSize() {
    const auto* banner = Find<BannerController>();
    return banner ? banner->DisplaySize().y : 0;
}

void Ads::ShowInterstitial(std::string action, Completion onDone) {
    constexpr AdsType kType = AdsType::INTERSTITIAL;
    // Decided before `ShowAds`, because afterwards `IsShowing` could be true on account of this
    // very request.
    const bool refused = !CanDisplay(kType) || IsShowing(kType);
    if (CanDisplay(kType)) Find<InterstitialController>()->forceShow = std::exchange(ForceShowInterstitial(), false);
    ShowAds(kType, std::move(action), onDone);
    // `ShowAds` drops the callback of a refused request, so it is answered here. `onDone` was
    // passed as a copy above and is still usable.
    if (refused) onDone(false);
}

bool Ads::ShowRewardAds(std::string action, Completion onCompleted, RewardsAdsPlacementName adsPlacementName) {
    // While an ad is running, its placement name must stay, so the new one is not written.
    if (auto* rewarded = Find<RewardAdsController>(); rewarded && !rewarded->IsShowing()) {
        rewarded->customPlacementName = std::move(adsPlacementName.name);
    }
    return ShowAds(AdsType::REWARDED, std::move(action), std::move(onCompleted));
}

bool Ads::ShowRewardAds(Completion onCompleted, RewardsAdsPlacementName) {
    return ShowAds(AdsType::REWARDED, kDefaultAction, std::move(onCompleted));
}

bool Ads::ShowRewardInter(std::string action, Completion onCompleted) {
    return ShowAds(AdsType::RWD_INTER, std::move(action), std::move(onCompleted));
}

void Ads::UpdateShowAdsComplete(AdsType type, bool completed) {
    // Taken out before it is called: it cannot run twice, and a callback that requests the next ad
    // can store a new one in its place.
    const Completion completion = std::exchange(Shared().showAdsCallbacks[type], {});
    // The adapter still has to finish closing its ad, whatever goes wrong in the game.
    Guarded([&] { completion(completed); });
}

void Ads::ShowNative(const NativeAdsData& data) {
    if (CanDisplay(AdsType::NATIVE)) Find<NativeAdsController>()->ShowAds(data);
}

void Ads::HideNative(const NativeAdsData& data) {
    // Does not ask `CanDisplay`, so an ad can still be hidden after display was switched off.
    if (auto* native = Find<NativeAdsController>()) native->HideAds(data);
}

bool Ads::IsNativeAdsReady(NativeAdsType size) {
    const auto* native = Find<NativeAdsController>();
    return native && native->IsAdReady(size);
}

void Ads::SetDisplayable(bool displayable) {
    // With ads disabled in the global configuration nothing can switch them on again, so
    // `adsDisplayable` keeps the false from `Init`.
    if (!AdsEnabled()) return;
    Shared().adsDisplayable = displayable;
    NotifyScope("");
}

void Ads::SetDisplayable(AdsType type, bool displayable) {
    if (!AdsEnabled()) return;
    if (AdsController* controller = GetAdsController(type)) {
        controller->SetDisplayable(displayable);
        Notify(type);
    } else {
        // Replayed by `ApplyEarlyRequests` once the controllers exist; of several early calls for
        // a type the last one counts.
        Shared().earlySwitches[type] = displayable;
    }
}

bool Ads::IsDisplayable(AdsType type) {
    const AdsController* controller = GetAdsController(type);
    return controller && controller->Displayable();
}

bool Ads::IsAvailable(AdsType type) {
    const AdsController* controller = GetAdsController(type);
    return controller && controller->AdsAvailable();
}

bool Ads::IsShowing(AdsType type) {
    const AdsController* controller = GetAdsController(type);
    return controller && controller->IsShowing();
}

void Ads::Subscribe(Handler handler, bool notifyInstant) {
    Shared().observerProvider.Subcribe("", std::move(handler));
    if (notifyInstant) NotifyScope("");
}

void Ads::Subscribe(AdsType type, Handler handler, bool notifyInstant) {
    Shared().observerProvider.Subcribe(ScopeOf(type), std::move(handler));
    if (notifyInstant) Notify(type);
}

void Ads::Unsubscribe(const Handler& handler) {
    Shared().observerProvider.Unsubscribe("", handler);
}

void Ads::Unsubscribe(AdsType type, const Handler& handler) {
    Shared().observerProvider.Unsubscribe(ScopeOf(type), handler);
}

void Ads::Notify(AdsType type) {
    NotifyScope(ScopeOf(type));
}

void Ads::NotifyScope(const std::string& scope) {
    // Uses `Existing` so that a notification does not create the `Ads` object; without one nobody
    // is notified.
    if (const Handle<Ads> ads = Existing()) Shared().observerProvider.Notify(*ads, {scope});
}

AdsController* Ads::GetAdsController(AdsType type) {
    const Handle<Ads> ads = Existing();
    // Before the `Ads` object exists there are no controllers, so queries such as `IsAvailable`
    // answer false instead of failing.
    if (!ads) return nullptr;
    const auto found = ads->adsControllers_.find(type);
    return found == ads->adsControllers_.end() ? nullptr : found->second.get();
}

AdsNetwork* Ads::GetAdsNetwork(AdsNetworkID id) {
    const Handle<Ads> ads = Existing();
    const auto* found = ads ? FindBy(ads->adsNetworks_, &AdsNetwork::Id, id) : nullptr;
    return found ? found->get() : nullptr;
}

const AdsNetworkConfig* Ads::GetAdsNetworkConfig(AdsNetworkID id) {
    return Config().FindAdsNetwork(id);
}

const AdsConfig& Ads::Config() {
    return ThirdPartyConfig::Ins().adsConfig;
}

const AppOpenAdsConfig& Ads::AppOpenAdsConfig() {
    return Config().appOpenAds;
}

const BannerConfig& Ads::BannerConfig() {
    return Config().banner;
}

// Runs from the main-thread queue, so the game stops when the queue is worked off and not
// necessarily when this returns.
void Ads::PauseGame() {
    MainThreadDispatcher::Enqueue([] {
        std::optional<float>& saved = Shared().pausedTimeScale;
        // A second pause must not overwrite the saved scale. At scale 1 the first pause saves 1
        // and sets 0; saving again would store 0, and resuming would leave the game frozen.
        if (saved) return;
        saved = Time::Scale();
        Time::SetScale(0);
        Audio::Ins().SetPaused(true);
    });
}

void Ads::ResumeGame() {
    MainThreadDispatcher::Enqueue([] {
        const std::optional<float> saved = std::exchange(Shared().pausedTimeScale, std::nullopt);
        // A resume without a pause changes nothing, and the exchange makes a second resume just
        // such a case.
        if (!saved) return;
        Time::SetScale(*saved);
        Audio::Ins().SetPaused(false);
    });
}

Routine Ads::CallDelay(float delay, std::function<void()> action) {
    return Ins().WaitAndCall(delay, std::move(action));
}

// Both parameters are taken by value, so they live in the coroutine and survive the wait.
Routine Ads::WaitAndCall(float delay, std::function<void()> action) {
    co_await RealSeconds(delay);
    action();
}

void Ads::OnApplicationPause(bool paused) {
    // Raised first, so that adapters hear of the return before an app-open ad is requested.
    onApplicationPause()(paused);
    if (auto* appOpen = Find<AppOpenAdsController>(); appOpen && !paused) appOpen->ShowAds();
}

}  // namespace pelora
