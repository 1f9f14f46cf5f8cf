/*
 * Tracks which native ad sizes are ready and passes requests on to a Java class. Load reports
 * arrive through the shared `NativeAdsEvent` hub and are matched to a size by key.
 * `BridgedNativeAd` asks the Java side for readiness instead of using the flags kept here, but
 * still relies on the base class for the load events.
 */
#include "ads/displayers/native_ads_displayer.h"

#include <cmath>

#include "analytics/tracking_manager.h"
#include "foundation/platform/device_helpers.h"

namespace pelora {

using AndroidUtil::CallJavaStaticMethod;

void NativeAdsDisplayer::Init() {
    NativeAdsEvent& hub = NativeAdsEvent::Ins();
    hub.OnAdLoaded.Add(this, &NativeAdsDisplayer::OnAdLoaded);
    hub.OnAdLoadedFailed.Add(this, &NativeAdsDisplayer::OnAdLoadedFailed);
    hub.onAdsPaidEvent.Add(this, &NativeAdsDisplayer::OnPaidEvent);
    // Every size counts as ready from here on, without waiting for a load, until a failed load or
    // the base `Show` clears it.
    for (auto& [size, ready] : adsReady_) ready = true;
}

void NativeAdsDisplayer::OnAdLoaded(const std::string& key) {
    if (MarkReady(key, true)) onAdsLoaded();
}

void NativeAdsDisplayer::OnAdLoadedFailed(const std::string& key, const std::string& adPlacement) {
    if (MarkReady(key, false)) TrackingManager::OnNativeLoadFailed(NetworkName(), adPlacement);
}

bool NativeAdsDisplayer::MarkReady(const std::string& key, bool ready) {
    for (auto& [size, sizeReady] : adsReady_) {
        // Keys are compared as decimal text, so a size numbered 1 matches "1" but not "01".
        if (key != std::to_string(static_cast<int>(size))) continue;
        sizeReady = ready;
        return true;
    }
    Log::Warning("There is no native ad size '{}'", key);
    return false;
}

void BridgedNativeAd::Start(std::vector<std::string> units, std::vector<std::string> backupUnits) {
    if (!enabled) return;
    // Subscribes before the Java side starts loading, so that no early report is missed. The
    // qualified call runs the base version even if a subclass overrides `Init`.
    NativeAdsDisplayer::Init();
    CallJavaStaticMethod(className_, "InitNativeAds", {std::move(units), std::move(backupUnits)});
}

bool BridgedNativeAd::IsAdsReady(NativeAdsType size) const {
    return CallJavaStaticMethod<bool>(className_, "IsNativeAdsReady", {static_cast<int>(size)});
}

void BridgedNativeAd::Show() {
    TrackingManager::OnNativeShow();
    // Rounds down, also below zero: 10.7 becomes 10 and -0.5 becomes -1.
    const auto whole = [](float pixels) { return static_cast<int>(std::floor(pixels)); };
    const AdsRect& rect = adsData.rect;
    // The arguments go by position, with top before left. Both colours are made opaque before they
    // become text, so any transparency in the request is dropped.
    CallJavaStaticMethod(
        className_, "ShowNativeAds",
        {static_cast<int>(adsData.type), whole(rect.top), whole(rect.left), whole(rect.width), whole(rect.height),
         adsData.textColor.WithAlpha(1).ToHtml(), adsData.actionColor.WithAlpha(1).ToHtml()});
}

void BridgedNativeAd::Hide() {
    CallJavaStaticMethod(className_, "HideNativeAds", {static_cast<int>(adsData.type)});
}

}  // namespace pelora
