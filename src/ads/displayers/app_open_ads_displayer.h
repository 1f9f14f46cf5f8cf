#pragma once

#include "ads/ads.h"
#include "ads/displayers/ads_displayer.h"
#include "engine/core/world.h"
#include "engine/data/calendar.h"

namespace pelora {

/// What the native side reports of app-open ads. The texts are ad units.
struct AppOpenAdEvent : PerWorld<AppOpenAdEvent> {
    Event<const std::string&> OnAdLoaded;
    Event<const std::string&> OnAdLoadedFailed;
    Event<const std::string&> OnAdShowed;
    Event<> OnAdClosed;
    Event<const AdsValue&> onAdsPaidEvent;
};

/// An app-open ad is available when it has loaded, is not switched off, and its cool-down has passed.
class AppOpenAdsDisplayer : public AutoHideDisplayer {
public:
    AppOpenAdsDisplayer(AdsNetwork& network, const DisplayConfig& config)
        : AutoHideDisplayer(AdsType::APP_OPEN, network, config) {}

    /// Set on the one displayer that the controller chooses. The others never start.
    bool enabled = false;

    bool Available() const override { return IsAdReady() && displayable_ && nextShowTime_ <= Calendar::Ins().UtcNow(); }

    /// Starts the cool-down.
    virtual void UpdateNextShowTime() { nextShowTime_ = Calendar::Ins().UtcNow().AddSeconds(SkipAdsDuration()); }
    virtual void SetDisplayable(bool displayable) { displayable_ = displayable; }

protected:
    static int SkipAdsDuration() {
        return Ads::AppOpenAdsConfig().skipAds ? Ads::AppOpenAdsConfig().skipAdsDuration : 0;
    }

private:
    DateTime nextShowTime_ = Calendar::Ins().UtcNow();
    bool displayable_ = true;
};

}  // namespace pelora
