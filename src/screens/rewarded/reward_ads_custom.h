#pragma once

#include "ads/ads.h"

namespace pelora {

/// An offer of a rewarded ad that sits on a button with another purpose. It takes no tokens and leaves that button's
/// state alone. While rewarded ads are switched off it deactivates its own node.
class RewardAdsCustom : public Component {
public:
    void OnButtonClicked();
    void UpdateAvailabilityAds();

    void OnEnable() override;

    /// Both are optional.
    Handle<Node> readyNode;
    Handle<Node> notReadyNode;
    /// What analytics are told that the ad was watched for.
    std::string action = Ads::kDefaultAction;
    Event<> onAdsRewarded;
    Event<> onAdsCanceled;

private:
    void UpdateShowAdsCompleted(bool completed);
};

}  // namespace pelora
