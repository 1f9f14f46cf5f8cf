/*
 * Holds what displayers share: the ready state, the retry timer and the choice of ad units.
 */
#include "ads/displayers/ads_displayer.h"

#include "ads/adapters/ads_network.h"
#include "ads/ads.h"

namespace pelora {

AdsNetworkID AdsDisplayer::NetworkID() const {
    return network_.Id();
}

std::string AdsDisplayer::NetworkName() const {
    return network_.ToString();
}

void AdsDisplayer::MarkLoaded() {
    // Set before the event, so that its listeners already find the ad ready.
    SetAdReady(true);
    onAdsLoaded();
}

void AdsDisplayer::RetryAfter(float seconds) {
    // A further failure during the wait does not postpone the pending retry.
    if (!retry_.Running()) retry_ = Ads::CallDelay(seconds, Callback<>(this, &AdsDisplayer::RetryLoad));
}

std::vector<std::string> AdsDisplayer::Units(const std::vector<std::string>& many, const std::string& one) const {
    if (config_.useMultiPlacements) return many;
    if (one.empty()) return {};
    return {one};
}

}  // namespace pelora
