#pragma once

#include "ads/adapters/ads_network.h"

namespace pelora {

/// Serves app-open ads, native ads and rewarded interstitials, all through `NativeAdmob`.
class AdmobAds : public AdsNetwork {
public:
    using AdsNetwork::AdsNetwork;

    std::string ToString() const override { return "admob"; }
    void Init() override;

private:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& config) override;
    void OnRemoteConfigFetched();
};

}  // namespace pelora
