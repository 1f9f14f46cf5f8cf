#pragma once

#include <set>

#include "ads/controllers/ads_controller.h"
#include "ads/displayers/app_open_ads_displayer.h"
#include "ads/displayers/native_ads_displayer.h"

namespace pelora {

/// Runs no waterfall: it chooses one displayer at set-up, and only that one is ever started.
class SingleSourceController : public AdsController {
protected:
    using AdsController::AdsController;

    /// The network that the remote switch names, or else the first displayer of the highest order; null for none.
    AdsDisplayer* Choose(bool useRemoteSwitch, const std::string& remoteSwitch) const;
};

/// Covers the game with an ad at launch and when it comes back from the background, but not on top of another ad.
class AppOpenAdsController : public SingleSourceController {
public:
    static constexpr AdsType kType = AdsType::APP_OPEN;

    AppOpenAdsController() : SingleSourceController(kType) {}

    bool Displayable() const override { return AdsController::Displayable() && suspensions_ == 0; }
    void SetDisplayable(bool displayable) override;

    void Init() override;
    void AddDisplayer(AdsDisplayer& displayer) override;
    void OnAllSet() override;
    void ShowAds() override;

private:
    void OnAdsLoaded(AdsDisplayer& displayer) override;
    void OnAdsHide(AdsDisplayer& displayer) override;
    void ChangeSuspensions(int change);

    AppOpenAdsDisplayer* appOpenAd_ = nullptr;
    bool showAtLoaded_ = false;
    double showAtLoadedTimeout_ = 0;
    int suspensions_ = 0;
};

/// Shows and hides one native ad of each size.
class NativeAdsController : public SingleSourceController {
public:
    static constexpr AdsType kType = AdsType::NATIVE;

    NativeAdsController() : SingleSourceController(kType) {}

    bool IsAdReady(NativeAdsType size) const { return nativeAd_ && nativeAd_->IsAdsReady(size); }
    void ShowAds(const NativeAdsData& data);
    void HideAds(const NativeAdsData& data);

    void AddDisplayer(AdsDisplayer& displayer) override;
    void OnAllSet() override;
    /// A request without a size means nothing.
    void ShowAds() override {}
    using AdsController::HideAds;

private:
    NativeAdsDisplayer* nativeAd_ = nullptr;
    std::set<NativeAdsType> showings_;
};

}  // namespace pelora
