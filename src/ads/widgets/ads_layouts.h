#pragma once

#include <string>

#include "ads/widgets/ads_buttons.h"
#include "ads/widgets/ui_native_ads.h"
#include "ui/theme/buttons.h"

// The ad widgets as words of the theme.

namespace pelora::theme {

/// Blue, with the ad icon before the text; grey, with a clock, while there is no ad.
Placed<UIRewardAdsButton, ButtonPieces> RewardAdButton(Node& parent, std::string name, std::string text = "Free");
Placed<UIInterstitialButton, ButtonPieces> InterstitialButton(Node& parent, std::string name, std::string text);
Placed<UIRewardInterstitialButton, ButtonPieces> RewardInterstitialButton(Node& parent, std::string name,
                                                                          std::string text);

/// Room for a native ad, named "adsNode": 760 by 300, or by 150 for a small one. It is empty while there is no ad.
Placed<UINativeAds> NativeAdSlot(Node& parent, NativeAdsType size = NativeAdsType::MEDIUM);

/// The strip behind the banner, along the bottom of a parent that fills the screen.
Placed<Node> BannerStrip(Node& parent);

}  // namespace pelora::theme
