#include "screens/rewarded/reward_ads_custom.h"

#include "ui/helpers/optional_parts.h"

namespace pelora {

void RewardAdsCustom::OnEnable() {
    const Ads::Handler refresh(WhileEnabled(), [this](Ads&) { UpdateAvailabilityAds(); });
    Ads::Subscribe(refresh);
    Ads::Subscribe(AdsType::REWARDED, refresh);
    UpdateAvailabilityAds();
}

void RewardAdsCustom::UpdateAvailabilityAds() {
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
    (completed ? onAdsRewarded : onAdsCanceled)();
}

}  // namespace pelora
