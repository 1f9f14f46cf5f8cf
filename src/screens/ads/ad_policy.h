#pragma once

#include "ads/ads.h"
#include "foundation/singleton_mono.h"

namespace pelora {

/// Whether the player has bought freedom from ads.
bool IsVip();

/// Decides which kinds of ad may show: all of them, or for a VIP only those that the player asks for.
class CheckAds : public SingletonMono<CheckAds> {
public:
    /// Applies the policy now. It is applied again when `Vip` changes, and when the ads have been set up.
    void OnCheckAds() const;

    void OnEnable() override;
};

/// Spares the first levels, and VIPs, the interstitials that the board asks for.
class InterAdsHandler : public SingletonMono<InterAdsHandler> {
public:
    /// `onDone` is not called for a player who is spared.
    void ShowInterAds(std::string trackingName, Ads::Completion onDone = {}) const;
};

}  // namespace pelora
