/*
 * Keeps the ad offer in step with the state of the ads while it is enabled, and turns the outcome
 * of a request into either onAdsRewarded or onAdsCanceled.
 */
#include "screens/rewarded/reward_ads_custom.h"

#include "ui/helpers/optional_parts.h"
#include "userdata/local_data.h"

namespace pelora {

void RewardAdsCustom::OnEnable() {
    const Ads::Handler refresh(WhileEnabled(), [this](Ads&) { UpdateAvailabilityAds(); });
    Ads::Subscribe(refresh);
    Ads::Subscribe(AdsType::REWARDED, refresh);
    UpdateAvailabilityAds();
}

void RewardAdsCustom::UpdateAvailabilityAds() {
    // The subscriptions last only while this is enabled, so once the node is off something else
    // has to activate it again.
    if (!Ads::IsDisplayable() || !Ads::IsDisplayable(AdsType::REWARDED)) GetNode().SetActive(false);
    const bool ready = Ads::IsAvailable(AdsType::REWARDED);
    ShowPart(readyNode, ready);
    ShowPart(notReadyNode, !ready);
}

void RewardAdsCustom::OnButtonClicked() {
    Ads::ShowRewardAds(action, {this, &RewardAdsCustom::UpdateShowAdsCompleted});
}

void RewardAdsCustom::UpdateShowAdsCompleted(bool completed) {
    UpdateAvailabilityAds();
    if (!completed) return onAdsCanceled();
    // What the ad pays is kept at once, beside a turn that the board holds.
    const SaveAtOnce together;
    onAdsRewarded();
}

}  // namespace pelora
