/*
 * Chooses one displayer for app-open ads and one for native ads, and sends show and hide requests
 * to that one alone. `OnAllSet` makes the choice and enables the result; until then the pointer is
 * null. `AddDisplayer` checks the type, which is what makes the static casts in `OnAllSet` valid.
 * App-open ads are also held back while rewarded ads or interstitials are counted as showing, and
 * native ads are tracked by size.
 */
#include "ads/controllers/single_source_controllers.h"

#include "ads/ads.h"
#include "cloud/remote_config.h"
#include "platform/preferences.h"

namespace pelora {
namespace {

constexpr char kFirstLaunchKey[] = "app_open_first_launch";
constexpr char kAppOpenSwitch[] = "applovin_app_open_ad";
constexpr char kNativeSwitch[] = "applovin_native_ad";

AdsNetworkID RemoteChoice(const std::string& remoteSwitch) {
    return RemoteConfig::GetBool(remoteSwitch, false) ? AdsNetworkID::APPLOVIN : AdsNetworkID::ADMOB;
}

// The dynamic type without its namespaces: `pelora::Foo` gives `Foo`. Without a colon `rfind`
// returns npos, and npos + 1 wraps to 0, so the name is kept whole.
std::string ClassNameOf(const AdsDisplayer* displayer) {
    if (!displayer) return {};
    const std::string name = TypeName(typeid(*displayer));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

AdsDisplayer* SingleSourceController::Choose(bool useRemoteSwitch, const std::string& remoteSwitch) const {
    if (useRemoteSwitch) return FindAdDisplayer(RemoteChoice(remoteSwitch));
    // The empty list needs its own test, because `max_element` would return the end, which must
    // not be dereferenced. Of equal orders the first wins: with 1, 3, 3 it is the second
    // displayer.
    return Displayers().empty() ? nullptr : *std::ranges::max_element(Displayers(), {}, &AdsDisplayer::Order);
}

void AppOpenAdsController::Init() {
    const AppOpenAdsConfig& config = Ads::AppOpenAdsConfig();
    showAtLoaded_ = config.showAtLaunch;
    // The deadline counts from this call: with `Init` at 2 s and a timeout of 5, loads up to 7 s
    // may still show. A timeout of 0 means no deadline, which `OnAdsLoaded` tests separately.
    showAtLoadedTimeout_ = Time::Now() + config.showAtLaunchTimeout;
    if (Preferences& preferences = Service<Preferences>(); preferences.GetInt(kFirstLaunchKey, 1) == 1) {
        // Written even when the first launch is not skipped, so turning `skipAtFirstLaunch` on
        // later does not affect an existing installation.
        preferences.SetInt(kFirstLaunchKey, 0);
        if (config.skipAtFirstLaunch) showAtLoaded_ = false;
    }
    for (const AdsType type : {AdsType::REWARDED, AdsType::INTERSTITIAL}) {
        AdsController* other = Ads::GetAdsController(type);
        if (!other) continue;
        other->onAdsShow.Add(*this, [this](AdsDisplayer&) { ChangeSuspensions(+1); });
        other->onAdsHide.Add(*this, [this](AdsDisplayer&) { ChangeSuspensions(-1); });
    }
}

void AppOpenAdsController::AddDisplayer(AdsDisplayer& displayer) {
    if (dynamic_cast<AppOpenAdsDisplayer*>(&displayer)) return AdsController::AddDisplayer(displayer);
    Log::Error("AppOpenAdsController only accept AppOpenAdsDisplayer");
}

void AppOpenAdsController::OnAllSet() {
    appOpenAd_ = static_cast<AppOpenAdsDisplayer*>(Choose(Ads::AppOpenAdsConfig().useRUConfig, kAppOpenSwitch));
    if (appOpenAd_) appOpenAd_->enabled = true;
}

void AppOpenAdsController::SetDisplayable(bool displayable) {
    AdsController::SetDisplayable(displayable);
    // Passes on the combined answer and not the argument, so switching ads on during a suspension
    // still leaves the displayer off.
    if (appOpenAd_) appOpenAd_->SetDisplayable(Displayable());
}

// Both ad types share one count, so with two showing, the end of one leaves 1 and the suspension
// stays. The cool-down restarts at each change, so it also runs from the moment the other ad
// closes.
void AppOpenAdsController::ChangeSuspensions(int change) {
    suspensions_ += change;
    if (!appOpenAd_) return;
    appOpenAd_->SetDisplayable(Displayable());
    appOpenAd_->UpdateNextShowTime();
}

void AppOpenAdsController::ShowAds() {
    if (!Displayable()) return;
    Ads::NotifyAppOpenAdWillShow();
    if (appOpenAd_) appOpenAd_->Show();
}

void AppOpenAdsController::OnAdsLoaded(AdsDisplayer&) {
    if (!appOpenAd_ || !appOpenAd_->Available() || !showAtLoaded_) return;
    if (Ads::AppOpenAdsConfig().showAtLaunchTimeout != 0 && Time::Now() > showAtLoadedTimeout_) return;
    // Cleared before the show, so that later loads do not open an ad by themselves. A load that
    // was not available leaves the flag set, and a later one may still use it before the deadline.
    showAtLoaded_ = false;
    Ads::NotifyAppOpenAdWillShow();
    appOpenAd_->Show();
}

void AppOpenAdsController::OnAdsHide(AdsDisplayer&) {
    Ads::NotifyAppOpenAdHide();
}

void NativeAdsController::AddDisplayer(AdsDisplayer& displayer) {
    if (dynamic_cast<NativeAdsDisplayer*>(&displayer)) return AdsController::AddDisplayer(displayer);
    Log::Error("NativeAdsController only accept NativeAdsDisplayer");
}

void NativeAdsController::OnAllSet() {
    const bool remote = Ads::Config().nativeAds.useRUConfig;
    nativeAd_ = static_cast<NativeAdsDisplayer*>(Choose(remote, kNativeSwitch));
    if (nativeAd_) nativeAd_->enabled = true;
    Log::Info("OnAllSet: {}", remote ? std::string(EnumName(RemoteChoice(kNativeSwitch))) : ClassNameOf(nativeAd_));
}

void NativeAdsController::ShowAds(const NativeAdsData& data) {
    // A size that is already showing ignores the new request, including its new position and
    // colours; it has to be hidden first.
    if (!nativeAd_ || showings_.contains(data.type)) return;
    nativeAd_->adsData = data;
    nativeAd_->Show();
    showings_.insert(data.type);
    onAdsShow(*nativeAd_);
}

void NativeAdsController::HideAds(const NativeAdsData& data) {
    // A size enters the set only after `ShowAds` has found a displayer, so this test also covers
    // the null pointer.
    if (showings_.erase(data.type) == 0) return;
    nativeAd_->adsData = data;
    nativeAd_->Hide();
    onAdsHide(*nativeAd_);
}

}  // namespace pelora
