#pragma once

#include "ads/adapters/ads_network.h"
#include "ads/displayers/mediated_displayers.h"

namespace pelora {

/// Serves banners, interstitials and rewarded ads through the `KeyedAdSdk`.
class IronSourceAds : public AdsNetwork {
public:
    explicit IronSourceAds(AdsNetworkConfig config);

    std::string ToString() const override { return "ironsrc"; }
    void Init() override;

private:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& config) override;
    static void SetPrivacy();
};

/// Rewarded ads, which the SDK loads by itself and shows under a named placement.
class IronSourceRewardAds : public MediatedRewardAds {
public:
    IronSourceRewardAds(AdsNetwork& network, const DisplayConfig& config);

    /// The game's name for the placement of the next show.
    std::string customPlacementName;

    bool Available() const override;
    void Init() override;
    void Load() override {}
    void Show() override;
};

}  // namespace pelora
