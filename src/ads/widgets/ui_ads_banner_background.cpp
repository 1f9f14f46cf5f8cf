/*
 * Keeps a strip active only while the banner is visible. The banner's event and the safe area's
 * both lead to Refresh.
 */
#include "ads/widgets/ui_ads_banner_background.h"

#include "ads/ads.h"
#include "engine/graphics/canvas.h"
#include "foundation/scene/scene_object_ext.h"
#include "ui/helpers/safe_area.h"

namespace pelora {

void UIAdsBannerBackground::OnFirstFrame() {
    Ads::onBannerVisibilityChanged().Add(this, &UIAdsBannerBackground::Refresh);
    Refresh(Ads::IsShowing(AdsType::BANNER));
    if (safeArea) safeArea->onApplied.Add(*this, [this] { Refresh(Ads::IsShowing(AdsType::BANNER)); });
}

void UIAdsBannerBackground::Refresh(bool visible) {
    GetNode().SetActive(visible);
    if (!visible) return;
    // Dividing by the scale factor gives canvas units: 150 at a factor of 1.5 becomes 100. The
    // height is taken now, the inset in the next frame.
    SceneObjectExt::CallInNextFrame(*this, [this, height = Ads::BannerSize() / Canvas::ScaleFactor()] {
        const float inset = safeArea && safeArea->ApplyingSafeArea() ? SafeArea::GetSafeArea().min.y : 0;
        GetNode().SetSizeDelta({0, height + inset});
    });
}

}  // namespace pelora
