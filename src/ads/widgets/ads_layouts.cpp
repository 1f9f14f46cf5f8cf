/*
 * Builds ad widgets as finished nodes in the look of the theme. The three button functions differ
 * only in the widget type that they give to AdButton, while the native slot and the banner strip
 * are put together by hand. Visibility is left to the widgets, which switch the hidden parts on as
 * ads come and go.
 */
#include "ads/widgets/ads_layouts.h"

#include "ads/widgets/ui_ads_banner_background.h"
#include "ui/theme/theme.h"

namespace pelora::theme {
namespace {

template <class Widget>
Placed<Widget, ButtonPieces> AdButton(Node& parent, std::string name, std::string text) {
    auto button = IconButton(parent, std::move(name), "ad", std::move(text));
    auto& widget = button.Add<Widget>();
    widget.button = button;
    // Starts hidden and appears when ShowAvailability is told false. readyNode stays unset, which
    // that method allows.
    widget.notAvailableNode = Icon(*button.body, "clock", 56).At(kTopRight, -18, -14).Hidden();
    return Placed<Widget, ButtonPieces>(widget, button);
}

}  // namespace

Placed<UIRewardAdsButton, ButtonPieces> RewardAdButton(Node& parent, std::string name, std::string text) {
    return AdButton<UIRewardAdsButton>(parent, std::move(name), std::move(text));
}

Placed<UIInterstitialButton, ButtonPieces> InterstitialButton(Node& parent, std::string name, std::string text) {
    return AdButton<UIInterstitialButton>(parent, std::move(name), std::move(text));
}

Placed<UIRewardInterstitialButton, ButtonPieces> RewardInterstitialButton(Node& parent, std::string name,
                                                                          std::string text) {
    return AdButton<UIRewardInterstitialButton>(parent, std::move(name), std::move(text));
}

Placed<UINativeAds> NativeAdSlot(Node& parent, NativeAdsType size) {
    auto slot = Box(parent, "adsNode").Size(760, size == NativeAdsType::SMALL ? 150 : 300);
    auto& frame = slot.Add<UINativeAds>();
    frame.adsType = size;
    frame.background = Well(slot).Hidden();
    frame.content = Box(slot, "Content").Fill(12);
    // Both colours are handed on with the request when the widget shows its ad.
    frame.textColor = kCocoa;
    frame.actionColor = kStrawberry;
    return Place(frame);
}

Placed<Node> BannerStrip(Node& parent) {
    Node& strip = Slab(parent, kCocoa, 0).Named("BannerStrip");
    strip.SetAnchors(kBottomLeft, kBottomRight);
    strip.SetPivot(kBottom);
    // Anchored to both bottom corners, the strip takes its width from the parent. It has no height
    // until UIAdsBannerBackground::Refresh gives it one.
    strip.SetSizeDelta({});
    strip.Add<UIAdsBannerBackground>();
    return Place(strip);
}

}  // namespace pelora::theme
