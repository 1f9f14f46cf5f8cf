#pragma once

#include <string>

#include "ads/widgets/ads_buttons.h"
#include "ui/theme/buttons.h"

namespace pelora {

/// The game's rewarded-ad button. A player who has a skip token spends that instead of watching. For any other player
/// but a VIP it deactivates its own node while rewarded ads are switched off.
class UICustomRewardAdsButton : public UIRewardAdsButton {
public:
    void OnButtonClicked();
    void UpdateAvailabilityAds() override;

    /// Optional.
    Handle<Image> adsIconNode;
    Sprite skipitSprite = "icons/skip_ticket";
    Sprite adsIconSprite = "icons/ad";

    void OnEnable() override;

private:
    void RequestAd() override { OnButtonClicked(); }
};

namespace theme {

/// An `IconButton` with the ad icon or a skip token before the text; grey, with a clock, while there is no ad.
Placed<UICustomRewardAdsButton, ButtonPieces> CustomRewardAdButton(Node& parent, std::string name, std::string text,
                                                                   Flavor flavor = Flavor::Blue);

}  // namespace theme
}  // namespace pelora
