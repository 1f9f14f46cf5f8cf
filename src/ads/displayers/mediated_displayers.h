#pragma once

#include "ads/displayers/ads_displayer.h"
#include "platform/ad_sdks.h"

namespace pelora {

/// What the displayers of all mediation SDKs have in common: each of its subclasses turns the callbacks of one format
/// into displayer events, and leaves an adapter only the calls into its SDK.
class MediatedDisplayer : public AutoHideDisplayer {
protected:
    MediatedDisplayer(AdsType type, AdsNetwork& network, const DisplayConfig& config, AdCallbacks& callbacks)
        : AutoHideDisplayer(type, network, config), callbacks_(callbacks) {}

    /// Follows loads and clicks. A failed load is tried again after `retrySeconds`, if those are given.
    void FollowLoads(std::optional<float> retrySeconds);
    AdCallbacks& Callbacks() const { return callbacks_; }

    /// A development build pretends to have an ad, so that the way to one can always be tried.
    static bool DevelopmentBuild();

private:
    AdCallbacks& callbacks_;
};

class MediatedInterstitial : public MediatedDisplayer {
public:
    void Init() override;

protected:
    MediatedInterstitial(AdsNetwork& network, const DisplayConfig& config, AdCallbacks& callbacks)
        : MediatedDisplayer(AdsType::INTERSTITIAL, network, config, callbacks) {}

    void OnShowFailed();

private:
    void OnHidden();
};

class MediatedRewardAds : public MediatedDisplayer {
public:
    void Init() override;

protected:
    MediatedRewardAds(AdsNetwork& network, const DisplayConfig& config, AdCallbacks& callbacks)
        : MediatedDisplayer(AdsType::REWARDED, network, config, callbacks) {}

private:
    void OnDisplayed();
    void OnShowFailed();
    void OnHidden();

    bool videoCompleted_ = false;
};

}  // namespace pelora
