#pragma once

#include <string>

#include "ads/ads.h"
#include "engine/ui/button.h"

namespace pelora {

/// A button that shows an ad, and looks ready while there is one.
class AdsButton : public Component {
public:
    /// That of its own node, unless it is given one.
    Handle<Button> button;
    /// Both are optional.
    Handle<Node> readyNode;
    Handle<Node> notAvailableNode;

    /// Carries whether the ad was shown to its end.
    Event<bool> showAdsCompleted;

    void OnCreate() override;
    void OnFirstFrame() override;

protected:
    virtual void RequestAd() = 0;
    void ShowAvailability(bool available);
};

/// What the buttons of the two kinds of interstitial share. Each click is answered once, with false when it is refused.
class InterstitialAdsButton : public AdsButton {
public:
    virtual void UpdateAvailabilityAds(bool available) { ShowAvailability(available); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit InterstitialAdsButton(AdsType type) : type_(type) {}

    void Refresh() { UpdateAvailabilityAds(Ads::IsAvailable(type_)); }
    void Complete(bool completed);

private:
    AdsType type_;
};

class UIInterstitialButton : public InterstitialAdsButton {
public:
    UIInterstitialButton() : InterstitialAdsButton(AdsType::INTERSTITIAL) {}

private:
    void RequestAd() override;
};

class UIRewardInterstitialButton : public InterstitialAdsButton {
public:
    UIRewardInterstitialButton() : InterstitialAdsButton(AdsType::RWD_INTER) {}

private:
    void RequestAd() override;
};

/// Shows a rewarded ad and reports the reward. While rewarded ads are switched off it deactivates its own node, which
/// then stays so until something activates it again.
class UIRewardAdsButton : public AdsButton {
public:
    RewardsAdsPlacementName adsPlacementName;
    /// What analytics are told that the ad was watched for.
    std::string action = Ads::kDefaultAction;

    Event<> onAdsRewarded;
    Event<> onAdsCanceled;

    virtual void UpdateAvailabilityAds();
    void UpdateShowAdsCompleted(bool completed);

    void OnEnable() override;
    void OnDisable() override;

private:
    void RequestAd() override;
};

}  // namespace pelora
