/*
 * Turns the SDK callbacks of interstitials and rewarded ads into displayer events. Each `Init`
 * subscribes before its first `Load`, so that an early answer finds its listeners. From then on
 * the end of a show, whether hidden or failed, starts the next load, and a failed load is retried
 * after a delay.
 */
#include "ads/displayers/mediated_displayers.h"

#include "ads/ads.h"
#include "platform/app_info.h"

namespace pelora {

void MediatedDisplayer::FollowLoads(std::optional<float> retrySeconds) {
    callbacks_.loaded.Add(this, &MediatedDisplayer::MarkLoaded);
    callbacks_.loadFailed.Add(*this, [this, retrySeconds](const AdError& error) {
        SetAdReady(false);
        onAdsLoadFailed(error.code, error.message);
        if (retrySeconds) RetryAfter(*retrySeconds);
    });
    callbacks_.clicked.Add(*this, [this] { onAdsClicked(); });
}

bool MediatedDisplayer::DevelopmentBuild() {
    return Service<AppInfo>().developmentBuild;
}

void MediatedInterstitial::Init() {
    FollowLoads(kRetrySeconds);
    Callbacks().opened.Add(*this, Ads::PauseGame);
    Callbacks().displayed.Add(*this, [this] { onAdsShow(); });
    Callbacks().displayFailed.Add(this, &MediatedInterstitial::OnShowFailed);
    Callbacks().hidden.Add(this, &MediatedInterstitial::OnHidden);
    Load();
}

void MediatedInterstitial::OnShowFailed() {
    onAdsShowFailed();
    onAdsHide();
    Load();
    Ads::UpdateShowAdsComplete(Type(), false);
}

void MediatedInterstitial::OnHidden() {
    Load();
    onAdsHide();
    Ads::ResumeGame();
    Ads::UpdateShowAdsComplete(Type(), true);
}

void MediatedRewardAds::Init() {
    FollowLoads(kRetrySeconds);
    Callbacks().displayed.Add(this, &MediatedRewardAds::OnDisplayed);
    Callbacks().displayFailed.Add(this, &MediatedRewardAds::OnShowFailed);
    Callbacks().rewarded.Add(*this, [this] { videoCompleted_ = true; });
    Callbacks().hidden.Add(this, &MediatedRewardAds::OnHidden);
    Load();
}

void MediatedRewardAds::OnDisplayed() {
    // Cleared when an ad appears and not when it closes, so a reward from the previous ad cannot
    // count for this one, and `OnHidden` can read the flag twice.
    videoCompleted_ = false;
    onAdsShow();
    Ads::PauseGame();
}

void MediatedRewardAds::OnShowFailed() {
    onAdsShowFailed();
    onAdsHide();
    Ads::UpdateShowAdsComplete(Type(), false);
    Load();
}

// The outcome is settled here: `rewarded` has to arrive before `hidden` for the ad to count as
// completed; otherwise it is reported as cancelled.
void MediatedRewardAds::OnHidden() {
    (videoCompleted_ ? onAdsShowCompleted : onAdsCancel)();
    onAdsHide();
    Ads::ResumeGame();
    Ads::UpdateShowAdsComplete(Type(), videoCompleted_);
    Load();
}

}  // namespace pelora
