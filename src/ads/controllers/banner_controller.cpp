/*
 * Tracks whether a banner is wanted separately from which one is up. A request without a loaded
 * banner therefore stays open, and a later load fulfils it or replaces the current banner with one
 * of lower order.
 */
#include "ads/controllers/banner_controller.h"

#include "ads/ads.h"
#include "analytics/tracking_manager.h"

namespace pelora {

void BannerController::Init() {
    onAdsShow.Add(*this, [](AdsDisplayer&) { Ads::onBannerVisibilityChanged()(true); });
    onAdsHide.Add(*this, [](AdsDisplayer&) { Ads::onBannerVisibilityChanged()(false); });
}

void BannerController::ShowAds() {
    SetCurrent(AvailableDisplayer());
    // Must precede `Load`: if the load reports back at once, `OnAdsLoaded` would hide a banner
    // that is not wanted yet.
    SetShowing(true);
    if (AdsDisplayer* onRequest = IronSourceBanner()) onRequest->Load();
    if (!current_) return TrackingManager::OnBannerNoFill();
    ShowCurrent();
}

void BannerController::HideAds() {
    SetShowing(false);
    // Kept because `SetCurrent` clears `current_`. The event goes out last, so its handlers
    // already see no banner and a size of zero.
    AdsDisplayer* shown = current_;
    SetCurrent(nullptr);
    if (shown) onAdsHide(*shown);
}

void BannerController::OnAdsLoaded(AdsDisplayer& displayer) {
    AdsController::OnAdsLoaded(displayer);
    TrackingManager::OnBannerLoad(displayer.NetworkName(), displayer.Placement());
    if (!IsShowing()) return displayer.Hide();
    // With order 2 on screen, a loaded 1 takes over, while a 3 or a reload of the 2 itself changes
    // nothing.
    if (current_ && displayer.Order() >= current_->Order()) return;
    SetCurrent(&displayer);
    ShowCurrent();
}

void BannerController::OnAdsLoadFailed(AdsDisplayer& displayer, int, const std::string&) {
    TrackingManager::OnBannerLoadFailed(displayer.NetworkName(), displayer.Placement());
}

void BannerController::SetCurrent(AdsDisplayer* displayer) {
    if (current_ && current_ != displayer) current_->Hide();
    current_ = displayer;
}

// Needs a `current_`. A swap raises `onAdsShow` again without an `onAdsHide` in between.
void BannerController::ShowCurrent() {
    current_->Show();
    TrackingManager::OnBannerShow(current_->NetworkName(), current_->Placement());
    onAdsShow(*current_);
}

}  // namespace pelora
