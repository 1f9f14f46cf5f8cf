/*
 * Runs the formats that take over the screen, one ad at a time for each controller. `ShowAds`
 * picks a displayer and hands it to `Present`, which marks the controller as showing until that
 * displayer reports that it is hidden. In between, the displayer's reports are passed to analytics
 * and, for interstitials and rewarded ads, to the events of `Ads`. Interstitials are also held
 * back by a time interval, which a closed rewarded ad restarts.
 */
#include "ads/controllers/full_screen_controllers.h"

#include "ads/adapters/iron_source_ads.h"
#include "ads/ads.h"
#include "analytics/tracking_manager.h"
#include "engine/data/calendar.h"

namespace pelora {

void FullScreenController::Present(AdsDisplayer& displayer) {
    current_ = &displayer;
    SetShowing(true);
    // The controller's own event, raised before anything is on screen. `OnAdsShow`, with a
    // capital, handles the displayer's later report.
    onAdsShow(displayer);
    // Last, because a show may fail before it returns.
    displayer.Show();
}

void FullScreenController::OnAdsHide(AdsDisplayer& displayer) {
    // Ignores a displayer that is not the one presented, and a second report from the one that
    // was. The state is cleared before the event, so a handler can already start the next ad.
    if (&displayer != current_) return;
    current_ = nullptr;
    SetShowing(false);
    onAdsHide(displayer);
}

InterstitialController::InterstitialController() : FullScreenController(kType) {
    // The interval also runs from construction, so when it applies, the first interstitial has to
    // wait as well.
    RestartInterval();
}

void InterstitialController::Init() {
    // Null when no rewarded controller exists yet; the interval then restarts only with
    // interstitials.
    if (AdsController* rewarded = Ads::GetAdsController(AdsType::REWARDED)) {
        rewarded->onAdsHide.Add(this, &InterstitialController::RestartInterval);
    }
}

bool InterstitialController::ShouldShowAds() const {
    // The switch is read at each request, and the end of the interval counts as free: 30 seconds
    // started at 12:00:00 allow an ad at 12:00:30.
    return !Ads::InterAdSkipEnabled() || Calendar::Ins().UtcNow() >= nextShowTime_;
}

void InterstitialController::RestartInterval() {
    // Reads the duration now, so a new value takes effect only from the next restart.
    nextShowTime_ = Calendar::Ins().UtcNow().AddSeconds(Ads::InterAdSkipDuration());
}

void InterstitialController::ShowAds() {
    // Gives no answer, because a false would close the format's open request, which may belong to
    // the ad on screen.
    if (IsShowing()) return;
    // The exchange comes first, so the force is used up by this request even if no ad turns out to
    // be available.
    if (std::exchange(forceShow, false) || ShouldShowAds()) {
        if (AdsDisplayer* displayer = AvailableDisplayer()) {
            // Counts from the start of the ad, not its end: with 30 seconds, an ad of 20 leaves 10
            // to wait after it. A show that fails has restarted the interval too.
            RestartInterval();
            return Present(*displayer);
        }
        // Reported only if the interval allowed an ad. A request that came too early hears false
        // without being counted as a missing fill.
        TrackingManager::OnInterstitialNoFill();
    }
    Ads::UpdateShowAdsComplete(kType, false);
}

void InterstitialController::OnAdsShow(AdsDisplayer& displayer) {
    AdsController::OnAdsShow(displayer);
    // The action is looked up when the report arrives, so it is that of the latest request of any
    // format.
    TrackingManager::OnInterstitialShow(displayer.NetworkName(), displayer.Placement(), Ads::CustomAction());
    Ads::NotifyInterAdShowed(displayer.NetworkName(), displayer.Placement());
}

void InterstitialController::OnAdsLoaded(AdsDisplayer& displayer) {
    AdsController::OnAdsLoaded(displayer);
    TrackingManager::OnInterstitialLoad(displayer.NetworkName(), displayer.Placement());
    Ads::NotifyInterAdLoaded(displayer.NetworkName(), displayer.Placement());
}

// Skips the base handler, which does nothing. Observers of the format are not notified of
// failures, only listeners of the event.
void InterstitialController::OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) {
    TrackingManager::OnInterstitialLoadFailed(displayer.NetworkName(), displayer.Placement());
    Ads::NotifyInterAdLoadFailed(displayer.NetworkName(), displayer.Placement(), code, message);
}

void InterstitialController::OnAdsClicked(AdsDisplayer& displayer) {
    TrackingManager::OnInterstitialClick(displayer.NetworkName(), displayer.Placement());
    Ads::NotifyInterAdClicked(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::ShowAds() {
    if (IsShowing()) return;
    AdsDisplayer* displayer = AvailableDisplayer();
    // Only analytics hears of this; unlike for an interstitial, the request is not answered with
    // false.
    if (!displayer) return TrackingManager::OnRewardAdsNoFill();
    // Only this network's displayer takes a placement name. It is set before the show and on every
    // show, so the name of an earlier request cannot linger in it.
    if (auto* named = dynamic_cast<IronSourceRewardAds*>(displayer)) named->customPlacementName = customPlacementName;
    Present(*displayer);
}

void RewardAdsController::OnAdsShow(AdsDisplayer& displayer) {
    AdsController::OnAdsShow(displayer);
    TrackingManager::OnRewardAdsShow(displayer.NetworkName(), displayer.Placement(), Ads::CustomAction());
    Ads::NotifyRewardedAdShowed(displayer.NetworkName(), displayer.Placement());
}

// Neither completion nor cancellation ends the showing state; that waits for `OnAdsHide`.
void RewardAdsController::OnAdsShowComplete(AdsDisplayer& displayer) {
    TrackingManager::OnRewardAdsComplete(displayer.NetworkName(), displayer.Placement(), Ads::CustomAction());
    Ads::NotifyRewardedAdCompleted(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsCancel(AdsDisplayer& displayer) {
    TrackingManager::OnRewardAdsCanceled(displayer.NetworkName(), displayer.Placement(), Ads::CustomAction());
    Ads::NotifyRewardedAdCanceled(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsLoaded(AdsDisplayer& displayer) {
    AdsController::OnAdsLoaded(displayer);
    TrackingManager::OnRewardAdsLoad(displayer.NetworkName(), displayer.Placement());
    Ads::NotifyRewardedAdLoaded(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) {
    TrackingManager::OnRewardAdsLoadFailed(displayer.NetworkName(), displayer.Placement());
    Ads::NotifyRewardedAdLoadFailed(displayer.NetworkName(), displayer.Placement(), code, message);
}

void RewardAdsController::OnAdsClicked(AdsDisplayer& displayer) {
    TrackingManager::OnRewardAdsClick(displayer.NetworkName(), displayer.Placement(), Ads::CustomAction());
    Ads::NotifyRewardedAdClicked(displayer.NetworkName(), displayer.Placement());
}

// Works like the rewarded controller, but without placement names.
void RewardInterController::ShowAds() {
    if (IsShowing()) return;
    AdsDisplayer* displayer = AvailableDisplayer();
    if (!displayer) return TrackingManager::OnRewardInterNoFill();
    Present(*displayer);
}

// This format raises no events of its own on `Ads`; its reports reach observers and analytics
// only.
void RewardInterController::OnAdsShow(AdsDisplayer& displayer) {
    AdsController::OnAdsShow(displayer);
    TrackingManager::OnRewardInterShow(displayer.NetworkName(), displayer.Placement(), Ads::CustomAction());
}

// The action is left out here, though the show and the cancellation report it.
void RewardInterController::OnAdsShowComplete(AdsDisplayer& displayer) {
    TrackingManager::OnRewardInterShowComplete(displayer.NetworkName(), displayer.Placement());
}

void RewardInterController::OnAdsCancel(AdsDisplayer& displayer) {
    TrackingManager::OnRewardInterCancel(displayer.NetworkName(), displayer.Placement(), Ads::CustomAction());
}

}  // namespace pelora
