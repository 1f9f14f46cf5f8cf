#pragma once

#include "engine/core/node.h"

namespace pelora {

/// Keeps its node, which is stretched over the screen, clear of the banner; a VIP gets the whole height.
class ChangeSizeForVip : public Component {
public:
    void OnCreate() override { GetBannerAdsSize(); }
    void OnEnable() override;

private:
    void GetBannerAdsSize();
    void CheckVip() const;

    float bannerHeight_ = 0;
};

/// Deactivates its own node for a VIP: it is for things that only make sense while there are ads.
class CheckVipPackage : public Component {
public:
    void OnEnable() override;
};

/// Shows the frame of an ad, except to a VIP.
class UIAdsOverlay : public Component {
public:
    void OnEnable() override;

    Handle<Node> adsOverlayRectt;
};

}  // namespace pelora
