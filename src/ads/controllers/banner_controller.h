#pragma once

#include "ads/controllers/ads_controller.h"

namespace pelora {

/// Keeps the best banner that has loaded on screen for as long as one is wanted, which is what `IsShowing` tells.
class BannerController : public AdsController {
public:
    static constexpr AdsType kType = AdsType::BANNER;

    BannerController() : AdsController(kType) {}

    Vec2 DisplaySize() const override { return current_ ? current_->Size() : Vec2(); }
    /// The one banner that loads only when it is asked to.
    AdsDisplayer* IronSourceBanner() const { return FindAdDisplayer(AdsNetworkID::IRONSRC); }

    void Init() override;
    void ShowAds() override;
    void HideAds() override;

private:
    void OnAdsLoaded(AdsDisplayer& displayer) override;
    void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;
    void SetCurrent(AdsDisplayer* displayer);
    void ShowCurrent();

    AdsDisplayer* current_ = nullptr;
};

}  // namespace pelora
