#include "ads/widgets/ui_native_ads.h"

#include "ads/ads.h"
#include "analytics/tracking_manager.h"
#include "definitions/settings/global_config.h"
#include "engine/graphics/display.h"
#include "engine/ui/layout.h"

namespace pelora {
namespace {

bool NativeAdsAreOn() {
    return Ads::IsDisplayable(AdsType::NATIVE) && Ads::IsDisplayable();
}

/// The display counts the window's own pixels, so resolution scaling has no part in this.
AdsRect PixelRectOf(const Node& node) {
    const Display& display = Display::Ins();
    const Vec2 topLeft = display.ScreenToPixel(node.WorldRect().At({0, 1}));
    const Vec2 size = node.Size() * display.CanvasScale();
    return {topLeft.x, std::clamp(topLeft.y, 0.0f, display.Size().y), size.x, size.y};
}

}  // namespace

void UINativeAds::OnFirstFrame() {
    initialized_ = GlobalConfig::Ins().adsEnabled;
    if (initialized_) return CheckShow();
    background->SetActive(false);
    content->SetActive(false);
}

void UINativeAds::OnEnable() {
    adsShown_ = false;
    Ads::Subscribe(AdsType::NATIVE, {this, &UINativeAds::OnAdsUpdated}, true);
    if (initialized_) CheckShow();
}

void UINativeAds::OnDisable() {
    Ads::Unsubscribe(AdsType::NATIVE, {this, &UINativeAds::OnAdsUpdated});
    if (initialized_) Ads::HideNative({.type = adsType});
    waitAdsForShow_ = false;
}

void UINativeAds::CheckShow() {
    const bool ready = NativeAdsAreOn() && Ads::IsNativeAdsReady(adsType);
    if (ready) {
        ShowAd();
    } else if (NativeAdsAreOn()) {
        TrackingManager::OnNativeNoFill();
        waitAdsForShow_ = true;
    }
    SetVisible(ready);
}

void UINativeAds::OnAdsUpdated() {
    if (adsShown_) {
        if (NativeAdsAreOn()) return;
        // A player who has just paid to be rid of ads must not be left with this one.
        Ads::HideNative({.type = adsType});
        adsShown_ = false;
    }
    const bool ready = NativeAdsAreOn() && Ads::IsNativeAdsReady(adsType);
    if (ready && std::exchange(waitAdsForShow_, false)) ShowAd();
    SetVisible(ready);
}

void UINativeAds::ShowAd() {
    adsShown_ = true;
    // A frame that has only just been activated has not been given its place yet.
    Layout::Flush();
    Ads::ShowNative({adsType, PixelRectOf(*content), textColor, actionColor});
}

void UINativeAds::SetVisible(bool visible) {
    background->SetActive(visible);
    showEvent(visible);
    dismissEvent(!visible);
}

}  // namespace pelora
