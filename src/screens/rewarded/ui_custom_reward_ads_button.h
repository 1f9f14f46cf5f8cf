#pragma once

#include <string>

#include "ads/ads_requests.h"
#include "ui/theme/buttons.h"

namespace pelora {

/// The game's rewarded-ad button. A player who has a skip token spends that instead of watching. For any other player
/// but a VIP it deactivates its own node while rewarded ads are switched off.
class UICustomRewardAdsButton : public Component {
public:
    void OnButtonClicked();
    virtual void UpdateAvailabilityAds();
    void UpdateShowAdsCompleted(bool completed);

    RewardsAdsPlacementName adsPlacementName;
    Handle<Button> button;
    /// These three are optional.
    Handle<Node> readyNode;
    Handle<Node> notAvailableNode;
    Handle<Image> adsIconNode;
    Sprite skipitSprite = "icons/skip_ticket";
    Sprite adsIconSprite = "icons/ad";
    Event<> onAdsRewarded;
    Event<> onAdsCanceled;
    /// What analytics are told that the ad was watched for.
    std::string action = "default";

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardAdsUpdated() { UpdateAvailabilityAds(); }
};

namespace theme {

/// An `IconButton` with the ad icon or a skip token before the text; grey, with a clock, while there is no ad.
Placed<UICustomRewardAdsButton, ButtonPieces> CustomRewardAdButton(Node& parent, std::string name, std::string text,
                                                                   Flavor flavor = Flavor::Blue);

}  // namespace theme
}  // namespace pelora
