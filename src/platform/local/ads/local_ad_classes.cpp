/*
 * Defines native ad classes on the local bridge and serves them from the embedded ads. A call
 * through the bridge reaches a function defined here, which loads, shows or hides an ad unit; the
 * unit's events travel back as text messages to a named receiver. The larger class builds on the
 * smaller one and shares its refresh settings, which the serving loops read on each pass. An ad's
 * callbacks are connected before its unit is requested, so that its first load is already
 * reported.
 */
#include "platform/local/ads/local_ad_classes.h"

#include "engine/core/world.h"

namespace pelora {
namespace {

using Arguments = const NativeArguments&;
using Units = std::vector<std::string>;

/// A native class that serves native ads, of size 0 and 1: it loads each from the first unit that has one, and from
/// time to time tries again or shows the next.
class NativeAdClass : public Owner {
public:
    NativeAdClass(LocalNativeBridge& bridge, LocalAds& service, std::string network, std::string className,
                  std::string receiver)
        : bridge_(bridge),
          service_(service),
          network_(std::move(network)),
          className_(std::move(className)),
          receiver_(std::move(receiver)) {
        Define("InitNativeAds", [this](Arguments arguments) {
            // The second list is appended to the first, and units are tried in that order, so the
            // first list has priority.
            Units units = std::get<Units>(arguments.at(0));
            std::ranges::copy(std::get<Units>(arguments.at(1)), std::back_inserter(units));
            for (int key = 0; key < std::ssize(sizes_); ++key) ServeSize(key, units);
        });
        // Defined on the bridge directly because this call returns a value; the helper below
        // answers with an empty one.
        bridge_.Define(className_, "IsNativeAdsReady", [this](Arguments arguments) { return !!LoadedAd(arguments); });
        Define("ShowNativeAds", [this](Arguments arguments) {
            if (LocalAdUnit* ad = LoadedAd(arguments)) ad->Show(LookOf(arguments));
        });
        Define("HideNativeAds", [this](Arguments arguments) {
            if (LocalAdUnit* ad = LoadedAd(arguments)) ad->Hide();
        });
    }

protected:
    void Define(const std::string& method, std::function<void(Arguments)> body) {
        bridge_.Define(className_, method, [body = std::move(body)](Arguments arguments) {
            body(arguments);
            return NativeValue();
        });
    }

    void Send(std::string message, std::string text = {}) { bridge_.SendMessage(receiver_, message, text); }

    /// Sends a message whenever the event is raised.
    void Forward(auto& event, std::string message, std::string text = {}) {
        // The message and text are copied into the handler, since the event is raised long after
        // this call. Whatever the event carries is dropped.
        event.Add(*this, [=, this](const auto&...) { Send(message, text); });
    }

    void ForwardRevenue(AdCallbacks& callbacks, std::string message, std::string unit) {
        callbacks.revenuePaid.Add(*this, [=, this](const AdImpression& impression) {
            // The amount is sent in millionths: a revenue of 0.0025 for unit "u1" from "House"
            // gives "u1_House_2500_USD_1". Without a revenue the amount is 0.
            const double micros = impression.revenue.value_or(0) * 1'000'000;
            Send(message, fmt::format("{}_{}_{:.0f}_USD_1", unit, impression.source, micros));
        });
    }

    LocalAdUnit& Unit(AdFormat format, const std::string& name, AdCallbacks& callbacks) {
        return service_.Unit(network_, format, name, callbacks);
    }

    bool ScreenIsCovered() const { return service_.CoversScreen(); }

    // Read anew by the serving loops, so a changed setting takes effect without a restart; a wait
    // that has begun keeps its length. A plain native class keeps these defaults.
    bool refreshes = true;
    int refreshSeconds = 30;

private:
    // Null until a unit of that size has loaded. A key other than 0 or 1 throws.
    LocalAdUnit* LoadedAd(Arguments arguments) const { return sizes_.at(std::get<int>(arguments.at(0))); }

    static AdCard LookOf(Arguments arguments) {
        const auto pixels = [&](int index) { return static_cast<float>(std::get<int>(arguments.at(index))); };
        const auto color = [&](int index) { return Color::Parse(std::get<std::string>(arguments.at(index))); };
        const float top = pixels(1), left = pixels(2), width = pixels(3), height = pixels(4);
        const Display& display = Display::Ins();
        // Argument 0 is the size key, so the look starts at 1. Pixels count downwards: top 100 and
        // height 50 put the lower corner at 150, which comes first in the area. A color that can't
        // be read becomes black.
        return {.area = {display.PixelToScreen({left, top + height}), display.PixelToScreen({left + width, top})},
                .textColor = color(5).value_or(kBlack),
                .actionColor = color(6).value_or(kBlack)};
    }

    LocalAdUnit& NativeUnit(int key, const std::string& unit) {
        // Both sizes use the same unit ids, so the key is added to give each its own ad and
        // callbacks: unit "u" has "u.0" and "u.1".
        const std::string name = fmt::format("{}.{}", unit, key);
        const auto [entry, isNew] = nativeCallbacks_.try_emplace(name);
        AdCallbacks& callbacks = entry->second;
        // The loop asks for a unit again on every retry. Connecting the messages only the first
        // time keeps one load from being reported several times.
        if (isNew) {
            Forward(callbacks.loaded, "OnNativeAdLoaded", std::to_string(key));
            Forward(callbacks.loadFailed, "OnNativeLoadedAdFailed", fmt::format("{}_{}", key, unit));
            ForwardRevenue(callbacks, "OnNativeAdPaid", unit);
        }
        return Unit(AdFormat::Native, name, callbacks);
    }

    // Runs without end. Until a unit loads, each pass tries all of them in order and then waits;
    // afterwards the found unit is kept and passes only wait and refresh it. The list is taken by
    // value because the coroutine outlives the call that started it.
    Task<> ServeSize(int key, Units units) {
        // A reference into the table, so that a unit found here is at once visible to the ready,
        // show and hide calls.
        LocalAdUnit*& loaded = sizes_[key];
        while (true) {
            for (const std::string& name : units) {
                if (loaded) break;
                LocalAdUnit& unit = NativeUnit(key, name);
                co_await unit.Load();
                if (unit.Ready()) loaded = &unit;
            }
            // At least one second passes, so a delay of 0 or less can't turn the loop into one
            // that never waits.
            co_await RealSeconds(std::max(refreshSeconds, 1));
            if (loaded && refreshes) loaded->Refresh();
        }
    }

    LocalNativeBridge& bridge_;
    LocalAds& service_;
    std::string network_;
    std::string className_;
    std::string receiver_;
    std::array<LocalAdUnit*, 2> sizes_{};
    // A map keeps its entries in place as others are added, so callbacks already handed to a unit
    // stay valid.
    std::map<std::string, AdCallbacks> nativeCallbacks_;
};

/// Serves app-open ads and rewarded interstitials as well. It keeps an app-open ad loaded, and shows it only when it is
/// switched on and has cooled down.
class FullAdClass : public NativeAdClass {
public:
    FullAdClass(LocalNativeBridge& bridge, LocalAds& service)
        : NativeAdClass(bridge, service, "admob", "rir.azivivi.admob.AdmobAdsHelper", "Pelora_NativeAdmob") {
        Define("Init", [this](Arguments arguments) {
            refreshes = std::get<bool>(arguments.at(0));
            refreshSeconds = std::get<int>(arguments.at(1));
            AnnounceStart();
        });
        Define("SetDelayRefresh", [this](Arguments arguments) { refreshSeconds = std::get<int>(arguments.at(0)); });
        Define("InitAppOpenAd", [this](Arguments arguments) {
            coolDownSeconds_ = std::get<int>(arguments.at(1));
            StartAppOpen(std::get<std::string>(arguments.at(0)));
        });
        Define("ForceShowAppOpenAds", [this](Arguments) {
            // A refused request is dropped without a message: when ads are switched off, the
            // cool-down still runs, or another ad covers the screen.
            const bool allowed = appOpenDisplayable_ && Time::Real() >= nextAppOpenTime_ && !ScreenIsCovered();
            if (allowed && appOpen_ && appOpen_->Ready()) appOpen_->Show();
        });
        Define("SetAppOpenAdsDisplayable",
               [this](Arguments arguments) { appOpenDisplayable_ = std::get<int>(arguments.at(0)) != 0; });
        Define("UpdateAppOpenAdsTime", [this](Arguments) { StartCoolDown(); });
        Define("LoadRewardedInterstitial", [this](Arguments arguments) {
            // Only the first call picks the unit and connects its callbacks. Later calls load that
            // same unit, whatever name they pass.
            if (!rewarded_) StartRewarded(std::get<std::string>(arguments.at(0)));
            rewarded_->Load();
        });
        Define("ShowRewardedInterstitial",
               [this](Arguments) { rewarded_ ? rewarded_->Show() : Send("RewardedInterstitial_onAdFailedToShow"); });
    }

private:
    Task<> AnnounceStart() {
        // The receiver takes its name on its first frame.
        co_await NextFrame();
        Send("OnInit");
    }

    // Counts from now, and is called both when an app-open ad closes and on request. For example,
    // closing at second 100 with a delay of 30 allows the next ad from second 130.
    void StartCoolDown() { nextAppOpenTime_ = Time::Real() + coolDownSeconds_; }
    void LoadAppOpen() { appOpen_->KeepLoading(); }

    void StartAppOpen(const std::string& unit) {
        AdCallbacks& callbacks = appOpenCallbacks_;
        Forward(callbacks.loaded, "AppOpenAd_onAdLoaded", unit);
        Forward(callbacks.loadFailed, "AppOpenAd_onAdLoadFailed", unit);
        Forward(callbacks.displayed, "AppOpenAd_onAdShowed", unit);
        Forward(callbacks.hidden, "AppOpenAd_onAdClosed");
        ForwardRevenue(callbacks, "AppOpenAd_onPaidEvent", unit);
        callbacks.hidden.Add(this, &FullAdClass::StartCoolDown);
        callbacks.hidden.Add(this, &FullAdClass::LoadAppOpen);
        // A failed show has used up the loaded ad, so a new one is loaded just as after a close.
        // This failure is not sent as a message.
        callbacks.displayFailed.Add(this, &FullAdClass::LoadAppOpen);
        appOpen_ = &Unit(AdFormat::AppOpen, unit, callbacks);
        // The unit pointer must be set first, because loading goes through it.
        LoadAppOpen();
    }

    void StartRewarded(const std::string& unit) {
        AdCallbacks& callbacks = rewardedCallbacks_;
        Forward(callbacks.loaded, "RewardedInterstitial_onAdLoaded");
        Forward(callbacks.loadFailed, "RewardedInterstitial_OnAdFailedToLoad");
        Forward(callbacks.opened, "RewardedInterstitial_onAdShowed");
        Forward(callbacks.displayed, "RewardedInterstitial_onAdImpression");
        Forward(callbacks.displayFailed, "RewardedInterstitial_onAdFailedToShow");
        Forward(callbacks.rewarded, "RewardedInterstitial_OnRewarded", "reward_1");
        // Nothing reloads here after a close; another load request is needed before the next show.
        // When a reward was earned, its message comes before this one.
        Forward(callbacks.hidden, "RewardedInterstitial_OnDismissed");
        ForwardRevenue(callbacks, "RewardedInterstitial_onPaidEvent", unit);
        rewarded_ = &Unit(AdFormat::RewardedInterstitial, unit, callbacks);
    }

    AdCallbacks appOpenCallbacks_;
    AdCallbacks rewardedCallbacks_;
    LocalAdUnit* appOpen_ = nullptr;
    LocalAdUnit* rewarded_ = nullptr;
    bool appOpenDisplayable_ = true;
    int coolDownSeconds_ = 0;
    // Starts at 0, so no cool-down holds back the first ad unless one is requested.
    double nextAppOpenTime_ = 0;
};

}  // namespace

void DefineAdClasses(World& world, LocalNativeBridge& bridge, LocalAds& service) {
    // Each object is handed over to the world, which owns it from then on, since the functions on
    // the bridge refer back to it.
    world.Provide<FullAdClass>(std::make_unique<FullAdClass>(bridge, service));
    world.Provide<NativeAdClass>(std::make_unique<NativeAdClass>(
        bridge, service, "applovin", "rir.azivivi.applovin.AppLovinAdsHelper", "Pelora_NativeAppLovin"));
}

}  // namespace pelora
