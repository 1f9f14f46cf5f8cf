/*
 * Connects a click to an ad request and the ad's outcome to the button's look. AdsButton handles
 * the click and hands over to RequestAd, which each kind of button supplies. When the ad reports
 * back, availability is read again before the events are raised, so their handlers find the button
 * already up to date.
 */
#include "ads/widgets/ads_buttons.h"

#include "userdata/local_data.h"

namespace pelora {

void AdsButton::OnCreate() {
    if (!button) button = GetNode().Get<Button>();
}

void AdsButton::OnFirstFrame() {
    button->onClick.Add(*this, [this] {
        // Disabled before the request, so that a quick second click cannot start another one.
        button->SetInteractable(false);
        RequestAd();
    });
}

void AdsButton::ShowAvailability(bool available) {
    if (readyNode) readyNode->SetActive(available);
    if (notAvailableNode) notAvailableNode->SetActive(!available);
    button->SetInteractable(available);
}

void InterstitialAdsButton::OnEnable() {
    Ads::Subscribe(type_, {this, &InterstitialAdsButton::Refresh}, true);
}

void InterstitialAdsButton::OnDisable() {
    Ads::Unsubscribe(type_, {this, &InterstitialAdsButton::Refresh});
}

void InterstitialAdsButton::Complete(bool completed) {
    Refresh();
    showAdsCompleted(completed);
}

void UIInterstitialButton::RequestAd() {
    Ads::ShowInterstitial({this, &UIInterstitialButton::Complete});
    Refresh();
}

void UIRewardInterstitialButton::RequestAd() {
    // A refusal is turned into an answer of false. Complete refreshes too, so the early return
    // skips nothing.
    if (!Ads::ShowRewardInter({this, &UIRewardInterstitialButton::Complete})) return Complete(false);
    Refresh();
}

void UIRewardAdsButton::OnEnable() {
    const Ads::Handler refresh(this, &UIRewardAdsButton::UpdateAvailabilityAds);
    Ads::Subscribe(refresh);
    Ads::Subscribe(AdsType::REWARDED, refresh, true);
}

void UIRewardAdsButton::OnDisable() {
    const Ads::Handler refresh(this, &UIRewardAdsButton::UpdateAvailabilityAds);
    Ads::Unsubscribe(refresh);
    Ads::Unsubscribe(AdsType::REWARDED, refresh);
}

void UIRewardAdsButton::UpdateAvailabilityAds() {
    GetNode().SetActive(Ads::IsDisplayable() && Ads::IsDisplayable(AdsType::REWARDED));
    ShowAvailability(Ads::IsAvailable(AdsType::REWARDED));
}

// No refresh follows here: the button stays disabled until the callback or a notice from Ads
// updates it.
void UIRewardAdsButton::RequestAd() {
    Ads::ShowRewardAds(action, {this, &UIRewardAdsButton::UpdateShowAdsCompleted}, adsPlacementName);
}

void UIRewardAdsButton::UpdateShowAdsCompleted(bool completed) {
    UpdateAvailabilityAds();
    showAdsCompleted(completed);
    if (!completed) return onAdsCanceled();
    // What the ad pays is kept at once, beside a turn that the board holds.
    const SaveAtOnce together;
    // Raised while `together` is still in scope, so the handlers run under that guard.
    onAdsRewarded();
}

}  // namespace pelora
