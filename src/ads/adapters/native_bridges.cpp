/*
 * Turns text messages from the platform's ad classes into typed events, and game calls into static
 * Java calls. On its first frame each bridge names its node and registers its handlers through a
 * `MessageRouter`. A handler splits and parses the text where the message has fields, then queues
 * the event on the main-thread dispatcher. Subscribers therefore run from that queue and not
 * inside the native callback.
 */
#include "ads/adapters/native_bridges.h"

#include <sstream>

#include "ads/displayers/app_open_ads_displayer.h"
#include "ads/displayers/native_ads_displayer.h"
#include "foundation/helpers/string_ext.h"
#include "foundation/platform/device_helpers.h"
#include "foundation/timing/main_thread_dispatcher.h"

namespace pelora {
namespace {

// Paid messages carry millionths of a currency unit.
constexpr double kMicrosPerUnit = 1'000'000;

using Fields = std::vector<std::string>;

/// Takes a comma for a decimal point.
template <class Number>
std::optional<Number> ParseNumber(std::string text) {
    // Works on a copy, as `text` is taken by value. "1,5" becomes "1.5" and parses as a double.
    std::ranges::replace(text, ',', '.');
    std::istringstream stream(text);
    Number number{};
    // The whole text must be used up: as an int "3" gives 3, while "3.5", "3x" and an empty text
    // give nothing.
    if (!(stream >> number) || !stream.eof()) return std::nullopt;
    return number;
}

/// Leads the messages that are sent to a node into events, which are raised from the main-thread queue.
class MessageRouter {
public:
    // The router is a local of `OnFirstFrame`, so it is gone when messages arrive. The handlers
    // capture events and copies but never the router; a new one must keep to that.
    MessageRouter(Component& bridge, std::string nodeName)
        : bridge_(bridge), receiver_(bridge.GetNode().Add<NativeReceiver>()) {
        bridge.GetNode().SetName(std::move(nodeName));
    }

    // The event is held by reference and has to outlive the subscription. The text of the message
    // is dropped.
    void Route(const std::string& message, Event<>& event) {
        receiver_.On(message).Add(bridge_, [&event](const std::string&) { Raise(event); });
    }

    void Route(const std::string& message, Event<const std::string&>& event) {
        receiver_.On(message).Add(bridge_, [&event](const std::string& text) { Raise(event, text); });
    }

    // "coins_10" raises the event with "coins" and 10; "coins_ten" is rejected, because the amount
    // is not a whole number.
    void RouteReward(const std::string& message, Event<const std::string&, int>& event) {
        RouteFields(message, 2, [&event](const Fields& fields) {
            const auto amount = ParseNumber<int>(fields[1]);
            if (amount) Raise(event, fields[0], *amount);
            return amount.has_value();
        });
    }

    /// The fields are the unit, the source, the value in micros, the currency and the precision.
    void RoutePaid(const std::string& message, const std::string& format, Event<const AdsValue&>& event) {
        // "u1_net_2500_USD_1" becomes unit `u1`, source `net`, value 0.0025, currency USD and
        // precision 1. All numbers are parsed before the event is raised, so subscribers never get
        // a half-read value.
        RouteFields(message, 5, [&event, format](const Fields& fields) {
            const auto micros = ParseNumber<double>(fields[2]);
            const auto precision = ParseNumber<int>(fields[4]);
            if (!micros || !precision) return false;
            Raise(event, AdsValue{fields[0], format, fields[1], *micros / kMicrosPerUnit, fields[3], *precision});
            return true;
        });
    }

    void RouteNativeAds() {
        NativeAdsEvent& hub = NativeAdsEvent::Ins();
        Route("OnNativeAdLoaded", hub.OnAdLoaded);
        RouteFields("OnNativeLoadedAdFailed", 2, [&hub](const Fields& fields) {
            Raise(hub.OnAdLoadedFailed, fields[0], fields[1]);
            return true;
        });
        RoutePaid("OnNativeAdPaid", "native", hub.onAdsPaidEvent);
    }

    void LogArrival(const std::string& message, bool withText) {
        receiver_.On(message).Add(
            bridge_, [=](const std::string& text) { Log::Info("{}", withText ? message + " " + text : message); });
    }

private:
    // The arguments are taken and captured by value, because the queued call runs after the
    // message text may be gone.
    static void Raise(auto& event, auto... arguments) {
        MainThreadDispatcher::Enqueue([&event, arguments...] { event(arguments...); });
    }

    /// `take` answers whether the fields made sense.
    void RouteFields(const std::string& message, std::size_t count, std::function<bool(const Fields&)> take) {
        receiver_.On(message).Add(bridge_, [=](const std::string& text) {
            const std::vector<std::string_view> fields = StringExt::Split(text, "_");
            // The count is checked first, which is what lets `take` index the fields without
            // checks. An underscore inside a field would add a field and make the message
            // malformed. The views are copied into strings before they are passed on.
            if (fields.size() != count || !take({fields.begin(), fields.end()})) {
                Log::Warning("{} is malformed: {}", message, text);
            }
        });
    }

    Component& bridge_;
    NativeReceiver& receiver_;
};

}  // namespace

void NativeAdmob::Call(const std::string& method, const NativeArguments& arguments) {
    AndroidUtil::CallJavaStaticMethod(kClassName, method, arguments);
}

void NativeAdmob::Initialize(const NativeAdsConfig& nativeAds) {
    config = nativeAds;
    // The setting is negative and the native parameter positive: `noDelayRefresh` false sends
    // true, along with the seconds.
    Call("Init", {!config.noDelayRefresh, config.delayRefreshSeconds});
}

void NativeAdmob::OnFirstFrame() {
    SingletonMono::OnFirstFrame();
    // Message names are plain text shared with the native class, so their uneven capitals must not
    // be tidied up.
    MessageRouter router(*this, "Pelora_NativeAdmob");
    // `AdmobAds` waits for this event before it initializes its displayers.
    router.Route("OnInit", OnInitialized);
    router.RouteNativeAds();

    AppOpenAdEvent& appOpen = AppOpenAdEvent::Ins();
    router.Route("AppOpenAd_onAdLoaded", appOpen.OnAdLoaded);
    router.Route("AppOpenAd_onAdLoadFailed", appOpen.OnAdLoadedFailed);
    router.Route("AppOpenAd_onAdShowed", appOpen.OnAdShowed);
    router.Route("AppOpenAd_onAdClosed", appOpen.OnAdClosed);
    router.RoutePaid("AppOpenAd_onPaidEvent", "app_open", appOpen.onAdsPaidEvent);

    RewardedInterstitialEvent& rewarded = RewardedInterstitialEvent::Ins();
    router.Route("RewardedInterstitial_onAdLoaded", rewarded.OnAdsLoaded);
    router.Route("RewardedInterstitial_OnAdFailedToLoad", rewarded.OnAdsFailedToLoad);
    router.Route("RewardedInterstitial_onAdShowed", rewarded.OnAdsDidPresentFullScreenContent);
    router.Route("RewardedInterstitial_onAdFailedToShow", rewarded.OnAdsFailedToPresentFullScreenContent);
    router.Route("RewardedInterstitial_onAdImpression", rewarded.OnAdsImpression);
    router.Route("RewardedInterstitial_OnDismissed", rewarded.OnAdsDidDismissFullScreenContent);
    router.RouteReward("RewardedInterstitial_OnRewarded", rewarded.OnAdsRewarded);
    router.RoutePaid("RewardedInterstitial_onPaidEvent", "reward_inter", rewarded.OnAdsPaidEvent);
}

void NativeAppLovin::OnFirstFrame() {
    SingletonMono::OnFirstFrame();
    MessageRouter router(*this, "Pelora_NativeAppLovin");
    // These messages get a second handler that logs their arrival, beside the one from
    // `RouteNativeAds` that raises the event.
    router.LogArrival("OnNativeAdLoaded", false);
    router.LogArrival("OnNativeLoadedAdFailed", true);
    router.LogArrival("OnNativeAdPaid", true);
    router.RouteNativeAds();
}

}  // namespace pelora
