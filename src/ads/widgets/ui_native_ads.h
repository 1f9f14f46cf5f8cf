#pragma once

#include "ads/ads_requests.h"
#include "engine/core/event.h"
#include "engine/core/node.h"

namespace pelora {

/// A frame over which a native ad lies for as long as it is enabled. The ad is drawn above the whole game and does not
/// follow the frame: enable it once it has come to rest, and disable it before anything covers it.
class UINativeAds : public Component {
public:
    NativeAdsType adsType = NativeAdsType::MEDIUM;
    /// Active while there is an ad.
    Handle<Node> background;
    /// The rectangle that the ad covers.
    Handle<Node> content;
    Color textColor;
    Color actionColor;

    /// Carry whether there is an ad, and the opposite.
    Event<bool> showEvent;
    Event<bool> dismissEvent;

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckShow();
    void OnAdsUpdated();
    void ShowAd();
    void SetVisible(bool visible);

    bool initialized_ = false;
    bool waitAdsForShow_ = false;
    bool adsShown_ = false;
};

}  // namespace pelora
