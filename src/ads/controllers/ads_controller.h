#pragma once

#include <vector>

#include "ads/displayers/ads_displayer.h"

namespace pelora {

/// Runs one format: keeps its displayers in waterfall order, picks the one to show, and turns what they report into
/// analytics, facade events and notifications.
class AdsController : public Owner {
public:
    using AdsControllerEvent = Event<AdsDisplayer&>;

    explicit AdsController(AdsType type) : type_(type) {}
    virtual ~AdsController() = default;

    /// Raised when it starts and ends showing an ad, for other controllers to follow.
    AdsControllerEvent onAdsShow;
    AdsControllerEvent onAdsHide;

    AdsType Type() const { return type_; }
    bool IsShowing() const { return isShowing_; }
    virtual bool Displayable() const { return displayable_; }
    virtual void SetDisplayable(bool displayable) { displayable_ = displayable; }
    virtual Vec2 DisplaySize() const { return {}; }
    virtual bool ShouldShowAds() const { return true; }
    bool AdsAvailable() const { return AvailableDisplayer() != nullptr; }

    /// Of those that have an ad, the one of the lowest order; null when none has.
    AdsDisplayer* AvailableDisplayer() const;
    AdsDisplayer* FindAdDisplayer(AdsNetworkID network) const;
    static const AdsPlatformConfig& AdsPlatform();

    virtual void Init() {}
    virtual void AddDisplayer(AdsDisplayer& displayer);
    /// Called once all displayers are added.
    virtual void OnAllSet() {}
    virtual void ShowAds() = 0;
    virtual void HideAds() {}

protected:
    const std::vector<AdsDisplayer*>& Displayers() const { return displayers_; }
    void SetShowing(bool showing) { isShowing_ = showing; }

    /// These two notify the observers of the format.
    virtual void OnAdsLoaded(AdsDisplayer& displayer);
    virtual void OnAdsShow(AdsDisplayer& displayer);

    virtual void OnAdsLoadFailed(AdsDisplayer&, int /*code*/, const std::string& /*message*/) {}
    virtual void OnAdsShowFailed(AdsDisplayer&) {}
    virtual void OnAdsShowComplete(AdsDisplayer&) {}
    virtual void OnAdsClicked(AdsDisplayer&) {}
    virtual void OnAdsCancel(AdsDisplayer&) {}
    virtual void OnAdsHide(AdsDisplayer&) {}

private:
    AdsType type_;
    std::vector<AdsDisplayer*> displayers_;
    bool isShowing_ = false;
    bool displayable_ = true;
};

}  // namespace pelora
