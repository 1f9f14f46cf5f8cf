#pragma once

#include <string>

#include "ads/controllers/ads_controller.h"
#include "engine/data/date_time.h"

namespace pelora {

/// Shows one ad at a time. It is showing from when it hands the request to a displayer until that reports its ad
/// hidden, as it also does after a failed show.
class FullScreenController : public AdsController {
protected:
    using AdsController::AdsController;

    void Present(AdsDisplayer& displayer);

private:
    void OnAdsHide(AdsDisplayer& displayer) override;

    AdsDisplayer* current_ = nullptr;
};

/// Keeps interstitials apart: from each other, from the set-up, and from the end of a rewarded ad.
class InterstitialController : public FullScreenController {
public:
    static constexpr AdsType kType = AdsType::INTERSTITIAL;

    InterstitialController();

    /// Lets the next request ignore the interval.
    bool forceShow = false;

    bool ShouldShowAds() const override;
    void Init() override;
    void ShowAds() override;

private:
    void OnAdsShow(AdsDisplayer& displayer) override;
    void OnAdsLoaded(AdsDisplayer& displayer) override;
    void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;
    void OnAdsClicked(AdsDisplayer& displayer) override;
    void RestartInterval();

    DateTime nextShowTime_;
};

class RewardAdsController : public FullScreenController {
public:
    static constexpr AdsType kType = AdsType::REWARDED;

    RewardAdsController() : FullScreenController(kType) {}

    /// That of the latest request that had an action.
    std::string customPlacementName;

    void ShowAds() override;

private:
    void OnAdsShow(AdsDisplayer& displayer) override;
    void OnAdsShowComplete(AdsDisplayer& displayer) override;
    void OnAdsCancel(AdsDisplayer& displayer) override;
    void OnAdsLoaded(AdsDisplayer& displayer) override;
    void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;
    void OnAdsClicked(AdsDisplayer& displayer) override;
};

class RewardInterController : public FullScreenController {
public:
    static constexpr AdsType kType = AdsType::RWD_INTER;

    RewardInterController() : FullScreenController(kType) {}

    void ShowAds() override;

private:
    void OnAdsShow(AdsDisplayer& displayer) override;
    void OnAdsShowComplete(AdsDisplayer& displayer) override;
    void OnAdsCancel(AdsDisplayer& displayer) override;
};

}  // namespace pelora
