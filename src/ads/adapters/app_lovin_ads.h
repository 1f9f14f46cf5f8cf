#pragma once

#include "ads/adapters/ads_network.h"

namespace pelora {

/// Serves banners, interstitials, rewarded and app-open ads through the `UnitAdSdk`, and native ads through
/// `NativeAppLovin`.
class AppLovinAds : public AdsNetwork {
public:
    explicit AppLovinAds(AdsNetworkConfig config);

    std::string ToString() const override { return "applovin"; }
    void Init() override;

private:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& config) override;
    void OnSDKInitialized();
};

}  // namespace pelora
