/*
 * Splits a view into a content box with ChangeSizeForVip and a banner strip that the view's
 * UIAdsOverlay refers to.
 */
#include "screens/screen_layouts.h"

#include "ads/widgets/ads_layouts.h"
#include "screens/ads/vip_layout.h"
#include "ui/theme/containers.h"

namespace pelora {

Node& AddViewContent(Node& view) {
    Node& content = theme::Box(view, "Content");
    content.Add<ChangeSizeForVip>();
    view.Add<UIAdsOverlay>().adsOverlayRectt = theme::BannerStrip(view);
    return content;
}

}  // namespace pelora
